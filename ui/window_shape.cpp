// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_shape.h"

#include <QPainterPath>
#include <QRegion>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr qreal kCornerEllipse = 20;
constexpr qreal kJournalInset = 5;
// QTextDocument's own margin, which the inset adds to.
constexpr qreal kDocumentMargin = 4;

} // namespace

void RoundWindowCorners(QWidget& widget)
{
    // The outline has the size of the area inside the frame but starts at the
    // frame's corner, so a framed control keeps only its top and left edges.
    const QRectF client(QPointF(0, 0), QSizeF(widget.contentsRect().size()));
    QPainterPath outline;
    outline.addRoundedRect(client, kCornerEllipse / 2, kCornerEllipse / 2);
    widget.setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void InsetJournalText(QTextEdit& memo)
{
    memo.document()->setDocumentMargin(kDocumentMargin + kJournalInset);
}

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
    QPainterPath outline;
    outline.addRoundedRect(QRectF(widget.rect()), kCornerEllipse / 2, kCornerEllipse / 2);
    widget.setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void InsetJournalText(QTextEdit& memo)
{
    memo.document()->setDocumentMargin(kDocumentMargin + kJournalInset);
}

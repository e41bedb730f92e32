#include "window_shape.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr qreal kCornerEllipse = 20;
constexpr qreal kJournalInset = 5;
// QTextDocument's own margin, which the inset adds to.
constexpr qreal kDocumentMargin = 4;

// The part of the widget that is drawn: its mask, or all of it without one.
QRegion Shape(const QWidget& widget)
{
    return widget.mask().isEmpty() ? QRegion(widget.rect()) : widget.mask();
}

// Fills the window's shape with its background before the window paints
// itself; outside the shape the translucent window stays clear.
class OutlinePainter final : public QObject {
public:
    explicit OutlinePainter(QWidget& window)
        : QObject(&window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto& window = static_cast<QWidget&>(*watched);
            QPainter painter(&window);
            painter.setClipRegion(Shape(window) & static_cast<QPaintEvent*>(event)->region());
            painter.fillRect(window.rect(), window.palette().brush(window.backgroundRole()));
        }
        return false;
    }
};

} // namespace

WindowShaping WindowShapingFor(const QString& platformName)
{
    // "wayland", "wayland-egl" and the like.
    return platformName.startsWith(QLatin1String("wayland")) ? WindowShaping::PaintedOutline
                                                             : WindowShaping::Mask;
}

void PrepareWindowShaping(QWidget& window, WindowShaping shaping)
{
    if (shaping == WindowShaping::Mask)
        return;
    // Only a window created translucent gets a surface with alpha.
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAutoFillBackground(false);
    window.installEventFilter(new OutlinePainter(window));
}

void RoundWindowCorners(QWidget& widget)
{
    // The outline has the size of the area inside the frame but starts at the
    // frame's corner, so a framed control keeps only its top and left edges.
    const QRectF client(QPointF(0, 0), QSizeF(widget.contentsRect().size()));
    QPainterPath outline;
    outline.addRoundedRect(client, kCornerEllipse / 2, kCornerEllipse / 2);
    const QRegion before = Shape(widget);
    widget.setMask(QRegion(outline.toFillPolygon().toPolygon()));
    // A window that paints its own shape paints again where the shape changed.
    if (widget.isWindow() && widget.testAttribute(Qt::WA_TranslucentBackground))
        widget.update(before.xored(Shape(widget)));
}

void InsetJournalText(QTextEdit& memo)
{
    memo.document()->setDocumentMargin(kDocumentMargin + kJournalInset);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/window_shape.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace {

constexpr qreal kCornerEllipse = 20;

// Paints a translucent window's background inside its shape only, so the
// desktop shows outside it. It keeps the shape itself rather than in the
// widget's mask, because Qt drops every repaint outside a widget's mask, and
// the corners a shape loses must be painted clear.
class OutlinePainter final : public QObject {
public:
    explicit OutlinePainter(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    void Reshape(const QRegion& shape)
    {
        const QRegion before = Shape();
        m_shape = shape;
        m_window.update(before.xored(shape));
        // The window system still takes it as where the window takes clicks.
        if (QWindow* handle = m_window.windowHandle())
            handle->setMask(shape);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QPainter painter(&m_window);
            painter.setClipRegion(Shape() & static_cast<QPaintEvent*>(event)->region());
            painter.fillRect(m_window.rect(), m_window.palette().brush(m_window.backgroundRole()));
        }
        return false;
    }

private:
    // Until the first Reshape the window is a plain rectangle.
    QRegion Shape() const { return m_shape.isEmpty() ? QRegion(m_window.rect()) : m_shape; }

    QWidget& m_window;
    QRegion m_shape;
};

OutlinePainter* OutlinePainterOf(const QWidget& widget)
{
    for (QObject* child : widget.children()) {
        if (auto* painter = dynamic_cast<OutlinePainter*>(child))
            return painter;
    }
    return nullptr;
}

} // namespace

WindowShaping WindowShapingFor(const QString& platformName)
{
    // "wayland", "wayland-egl" and the like.
    return platformName.startsWith(QLatin1String("wayland")) ? WindowShaping::PaintedOutline : WindowShaping::Mask;
}

void PrepareWindowShaping(QWidget& window, WindowShaping shaping)
{
    if (shaping == WindowShaping::Mask)
        return;
    // Only a window created translucent gets a surface with alpha.
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAutoFillBackground(false);
    new OutlinePainter(window);
}

void RoundWindowCorners(QWidget& widget)
{
    // The outline has the size of the area inside the frame but starts at the
    // frame's corner, so a framed control keeps only its top and left edges.
    const QRectF client(QPointF(0, 0), QSizeF(widget.contentsRect().size()));
    QPainterPath outline;
    outline.addRoundedRect(client, kCornerEllipse / 2, kCornerEllipse / 2);
    const QRegion shape(outline.toFillPolygon().toPolygon());
    if (OutlinePainter* painter = OutlinePainterOf(widget))
        painter->Reshape(shape);
    else
        widget.setMask(shape);
}

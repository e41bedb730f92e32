// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/pie_gauge.h"

#include "accessibility/accessibility.h"

#include <QAccessible>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSize>

#include <algorithm>

namespace {

// Inverts every pixel under the text's letters. Edge pixels of a letter are
// inverted in proportion to their coverage, so the letters stay smooth.
void InvertUnderText(QImage& image, const QFont& font, const QString& text)
{
    // The mask has the image's pixel size and ratio, so each coverage byte lines up with the image
    // pixel at the same x and y.
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.setDevicePixelRatio(image.devicePixelRatio());
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Drawing into the device-independent size centres the text exactly as it would be centred
        // in the widget's logical coordinates.
        painter.drawText(QRectF(QPointF(0, 0), mask.deviceIndependentSize()), Qt::AlignCenter, text);
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* coverage = mask.constScanLine(y);
        // The image is Format_RGB32, one QRgb per pixel, so each scanline can be read as an array
        // of QRgb.
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = coverage[x];
            if (a == 0)
                continue;
            const QRgb under = pixels[x];
            // Blends each channel with its inverse by coverage, with +127 rounding to nearest: a =
            // 255 gives 255 - from, and from 200 with a 128 gives (25400 + 7040 + 127) / 255 =
            // 127.
            const auto mix = [a](int from) { return (from * (255 - a) + (255 - from) * a + 127) / 255; };
            pixels[x] = qRgb(mix(qRed(under)), mix(qGreen(under)), mix(qBlue(under)));
        }
    }
}

} // namespace

int ClampPercent(int value)
{
    return std::clamp(value, 0, 100);
}

double PieSweepDegrees(int percent)
{
    // Each percent is 3.6 degrees, so 25 gives 90 and 100 gives 360.
    return ClampPercent(percent) * 3.6;
}

QImage RenderPieGauge(QSize size, qreal devicePixelRatio, int value, const QFont& font, PieColors colors)
{
    // The image holds device pixels, so at ratio 2 a 100 x 49 gauge is 200 x 98 pixels.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(colors.Ground);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in, so the 1 px outline lies wholly inside the size.
        const QRectF oval = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(QColor(colors.Slice), 1));
        painter.setBrush(QColor(colors.Ground));
        painter.drawEllipse(oval);

        const double sweep = PieSweepDegrees(value);
        painter.setBrush(QColor(colors.Slice));
        // A full share is drawn as the whole ellipse and a zero share draws no slice, leaving only
        // the outline.
        if (sweep >= 360.0) {
            painter.drawEllipse(oval);
        } else if (sweep > 0.0) {
            QPainterPath slice(oval.center());
            // Starting at 90 degrees puts the slice's edge at twelve o'clock, and the negative
            // sweep runs clockwise; closing back to the centre makes a wedge.
            slice.arcTo(oval, 90.0, -sweep);
            slice.closeSubpath();
            painter.drawPath(slice);
        }
    }
    // The text uses the clamped value too, so a value of 150 reads "100%".
    InvertUnderText(image, font, QString::asprintf("%d%%", ClampPercent(value)));
    return image;
}

PieGauge::PieGauge(PieColors colors, QWidget* parent)
    : QWidget(parent)
    , m_colors(colors)
{
    InstallAccessibility();
}

void PieGauge::setValue(int value)
{
    const int clamped = ClampPercent(value);
    // Comparing after clamping means setting 120 while showing 100 neither repaints nor notifies.
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
    // The share is part of the name assistive tools read.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QSize PieGauge::sizeHint() const
{
    return kPieDesignSize;
}

void PieGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each paint renders a fresh image at the widget's current size and pixel ratio.
    painter.drawImage(QPointF(0, 0), RenderPieGauge(size(), devicePixelRatioF(), m_value, font(), m_colors));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "glossy_oval.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <vector>

namespace {

// One box-blur pass along rows (step 1) or columns (step = bytesPerLine) of an
// Alpha8 image; three passes come close to a Gaussian.
void BoxBlurPass(QImage& mask, int radius, bool alongRows)
{
    // Each line is one row or one column. Alpha8 keeps one byte per pixel, so neighbours in a row
    // are 1 byte apart and neighbours in a column are bytesPerLine apart, which can be more than
    // the width because rows are padded.
    const int lines = alongRows ? mask.height() : mask.width();
    const int length = alongRows ? mask.width() : mask.height();
    const qsizetype step = alongRows ? 1 : mask.bytesPerLine();
    // The line is copied first because the output overwrites the pixels in place, and the running
    // sum must still read the values from before the pass.
    std::vector<int> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        uchar* first = alongRows ? mask.scanLine(l) : mask.bits() + l;
        for (int i = 0; i < length; ++i)
            line[static_cast<size_t>(i)] = first[i * step];
        // Pixels beyond either end count as 0, so edges fade towards transparent, while the
        // divisor below stays 2 * radius + 1 everywhere.
        const auto at = [&](int i) { return i < 0 || i >= length ? 0 : line[static_cast<size_t>(i)]; };
        int sum = 0;
        // The first window, for pixel 0, covers -radius..radius.
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            first[i * step] = static_cast<uchar>(sum / (2 * radius + 1));
            // The window slides by adding the pixel that enters and dropping the one that leaves.
            // With radius 1 on the line [0, 255, 0], the sum stays 255 at every step, so each
            // pixel becomes 85.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

} // namespace

void PaintGlossyOval(QPainter& painter, const QRectF& oval, const QColor& base)
{
    // Saved and restored so that the caller's pen, brush and hints come back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The highlight centre sits 15% of the height above the middle, with a radius of 60% of the
    // width, so the lower rim falls into the darker stops.
    QRadialGradient body(oval.center() + QPointF(0, -oval.height() * 0.15), oval.width() * 0.6);
    body.setColorAt(0.0, base.lighter(135));
    body.setColorAt(0.6, base);
    body.setColorAt(1.0, base.darker(160));
    // The rim is height / 40 wide, but never under one pixel: a 74-high oval gets a rim of 1.85.
    painter.setPen(QPen(base.darker(220), qMax(1.0, oval.height() / 40.0)));
    painter.setBrush(body);
    painter.drawEllipse(oval);

    // The sheen: a flatter oval in the upper half, white fading downwards.
    const QRectF sheen(oval.left() + oval.width() * 0.12, oval.top() + oval.height() * 0.06, oval.width() * 0.76,
                       oval.height() * 0.46);
    QLinearGradient light(sheen.topLeft(), sheen.bottomLeft());
    light.setColorAt(0.0, QColor(255, 255, 255, 200));
    light.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(sheen);
    painter.restore();
}

void PaintSoftShadow(QImage& image, const QRectF& oval, QPointF offset, int blurRadius, qreal opacity)
{
    QImage mask(image.size(), QImage::Format_Alpha8);
    // Alpha 0 everywhere, so only the ellipse drawn next is opaque.
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawEllipse(oval.translated(offset));
    }
    // Three horizontal-then-vertical pairs of passes.
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurPass(mask, blurRadius, true);
        BoxBlurPass(mask, blurRadius, false);
    }
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    // The shadow is solid black. DestinationIn then keeps it only as far as the mask's alpha goes,
    // leaving black carrying the blurred alpha.
    shadow.fill(Qt::black);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        shadowPainter.drawImage(0, 0, mask);
    }
    QPainter painter(&image);
    // The opacity caps how far the shadow darkens the image, even where the mask is fully opaque.
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, shadow);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_icon.h"

#include "glossy_oval.h"
#include "icon_file.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The sizes Windows asks an executable's icon for.
constexpr std::array kWindowsSizes{16, 24, 32, 48, 64, 256};

// A white plus or minus centred in `disc`, its bar a fifth of the disc.
void PaintSign(QPainter& painter, const QRectF& disc, bool plus)
{
    const qreal arm = disc.width() * 0.56;
    const qreal bar = qMax(1.5, disc.width() * 0.17);
    const QPointF c = disc.center();
    painter.fillRect(QRectF(c.x() - arm / 2, c.y() - bar / 2, arm, bar), Qt::white);
    if (plus)
        painter.fillRect(QRectF(c.x() - bar / 2, c.y() - arm / 2, bar, arm), Qt::white);
}

// The window's grey tile with the red addition disc and the green
// subtraction disc of the oval faces.
QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal s = size;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
        ground.setColorAt(0, QColor(0x6a, 0x6a, 0x6a));
        ground.setColorAt(1, QColor(0x44, 0x44, 0x44));
        painter.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), qMax(1.0, s / 64)));
        painter.setBrush(ground);
        painter.drawRoundedRect(tile, s * 0.18, s * 0.18);
    }
    const QRectF addition(s * 0.08, s * 0.08, s * 0.54, s * 0.54);
    const QRectF subtraction(s * 0.38, s * 0.38, s * 0.54, s * 0.54);
    if (size >= 32) {
        PaintSoftShadow(image, addition, QPointF(s / 40, s / 30), qMax(1, size / 40), 0.5);
        PaintSoftShadow(image, subtraction, QPointF(s / 40, s / 30), qMax(1, size / 40), 0.5);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGlossyOval(painter, addition, QColor(0xd0, 0x22, 0x1c));
    PaintSign(painter, addition, true);
    PaintGlossyOval(painter, subtraction, QColor(0x1e, 0x9e, 0x34));
    PaintSign(painter, subtraction, false);
    return image;
}

QByteArray Png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DrawIcon(size).save(&buffer, "png");
    return bytes;
}

// An icon file whose images are PNG streams, as Windows reads them since
// Vista; the resource compiler embeds it in the executable.
bool WriteWindowsIcon(const QString& path)
{
    IconFile file(path);
    if (!file.IsOpen())
        return false;
    QDataStream& out = file.Out();
    constexpr quint16 kCount = kWindowsSizes.size();
    out << quint16(0) << quint16(1) << kCount;
    std::array<QByteArray, kCount> images;
    quint32 offset = 6 + 16 * kCount;
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = kWindowsSizes[i];
        images[i] = Png(size);
        // A width or height of 0 stands for 256.
        out << quint8(size & 0xff) << quint8(size & 0xff) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), static_cast<int>(image.size()));
    return file.Finish();
}

} // namespace

bool WriteAppIcons(const QString& directory)
{
    for (const int size : kSizes) {
        const QString path = QStringLiteral("%1/ternavik-%2.png").arg(directory).arg(size);
        if (!DrawIcon(size).save(path, "png")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
            return false;
        }
    }
    return WriteWindowsIcon(directory + QStringLiteral("/ternavik.ico"));
}

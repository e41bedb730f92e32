// SPDX-License-Identifier: GPL-3.0-or-later

#include "faces.h"

#include "glossy_oval.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

struct FaceStyle {
    const char* fileName;
    QColor base;
};

// The ground is the window colour, so the oval sits on the window seamlessly.
constexpr QRgb kGround = 0xff555555;
constexpr QSize kFaceSize(200, 100);
// Shadow offset plus blur stays well clear of the corners, which must stay
// exactly the ground colour.
const QRectF kOval(14, 10, 166, 74);

const std::array<FaceStyle, 4> kFaces{{
    {"exit.jpg", QColor(0x1c, 0x2e, 0x8c)},
    {"addition.jpg", QColor(0xd0, 0x22, 0x1c)},
    {"subtraction.jpg", QColor(0x1e, 0x9e, 0x34)},
    {"restart.jpg", QColor(0xa8, 0x9c, 0x80)},
}};

QImage DrawFace(const QColor& base)
{
    QImage image(kFaceSize, QImage::Format_RGB32);
    image.fill(kGround);
    PaintSoftShadow(image, kOval, QPointF(4, 6), 4, 0.55);
    QPainter painter(&image);
    PaintGlossyOval(painter, kOval, base);
    return image;
}

} // namespace

bool WriteFaces(const QString& directory)
{
    for (const FaceStyle& face : kFaces) {
        QImageWriter writer(directory + '/' + face.fileName, "jpeg");
        writer.setQuality(92);
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
        if (!writer.write(DrawFace(face.base))) {
            std::fprintf(stderr, "%s: %s\n", face.fileName, qPrintable(writer.errorString()));
            return false;
        }
    }
    return true;
}

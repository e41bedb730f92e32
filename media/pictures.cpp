// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "jpeg_decoder.h"

#include <QFile>

namespace {

QString FacePath(Face face)
{
    // The paths point into the Qt resource system.
    switch (face) {
    case Face::Exit:
        return QStringLiteral(":/pictures/exit.jpg");
    case Face::Addition:
        return QStringLiteral(":/pictures/addition.jpg");
    case Face::Subtraction:
        return QStringLiteral(":/pictures/subtraction.jpg");
    case Face::Restart:
        return QStringLiteral(":/pictures/restart.jpg");
    }
    // This is reached only by a value outside the four enumerators; the empty path fails to open,
    // so LoadFace returns a null image.
    return {};
}

} // namespace

QImage LoadFace(Face face)
{
    QFile file(FacePath(face));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // On a decoding error DecodedJpeg's Image is null and its Error text is dropped here.
    return DecodeJpeg(file.readAll()).Image;
}

QPixmap LoadCarPicture()
{
    // The pixmap comes out null if the resource cannot be loaded.
    return QPixmap(QStringLiteral(":/pictures/car.ico"));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>

// The four oval button faces, embedded as JPEG and decoded with libjpeg.
enum class Face { Exit, Addition, Subtraction, Restart };

// A null image when the embedded data does not decode.
QImage LoadFace(Face face);

// The 32x32 car that counts units in the 10-range (transparent background).
QPixmap LoadCarPicture();

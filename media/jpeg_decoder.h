// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <cstdint>

// The outcome of decoding: either an image or libjpeg's reason for refusing.
struct DecodedJpeg {
    QImage Image;  // null when decoding failed
    QString Error; // empty when decoding succeeded

    bool Ok() const { return Error.isEmpty(); }
};

// The largest picture decoded, in pixels (4096x4096): far beyond any picture
// the program draws, and small enough to allocate without a second thought.
inline constexpr std::uint64_t kMaxJpegPixels = 4096 * 4096;

// Decodes a JPEG held in memory with libjpeg. Corrupt or truncated data, or a
// picture of more than kMaxJpegPixels, gives an error (libjpeg's warnings
// count as errors), never a partial picture.
DecodedJpeg DecodeJpeg(QByteArrayView bytes);

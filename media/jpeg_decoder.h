#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// The outcome of decoding: either an image or libjpeg's reason for refusing.
struct DecodedJpeg {
    QImage image;   // null when decoding failed
    QString error;  // empty when decoding succeeded

    bool ok() const { return error.isEmpty(); }
};

// Decodes a JPEG held in memory with libjpeg. Corrupt or truncated data gives
// an error (libjpeg's warnings count as errors), never a partial picture.
DecodedJpeg DecodeJpeg(QByteArrayView bytes);

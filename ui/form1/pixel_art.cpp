// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/pixel_art.h"

// At ratio 1 the picture comes back as it is, unscaled.
QPixmap PixelArtForRatio(const QPixmap& picture, qreal ratio)
{
    if (qFuzzyCompare(ratio, 1.0))
        return picture;
    // Fast transformation copies pixels unblended: at ratio 2, 16 x 16 becomes 32 x 32 of 2 x 2
    // blocks.
    QPixmap scaled = picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

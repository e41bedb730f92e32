// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// The picture for a screen of this device pixel ratio: each of its pixels
// becomes a sharp block, so pixel art stays crisp when the desktop is
// scaled. At ratio 1, the picture itself.
QPixmap PixelArtForRatio(const QPixmap& picture, qreal ratio);

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The two typefaces the window design names. Sizes are character heights in
// pixels, so they stay the same whatever the screen's DPI.
enum class Typeface { Arial, MsSansSerif };

// The face that draws a design typeface: the design's own on Windows, a
// Debian stand-in elsewhere.
QString StandInFamily(Typeface typeface);

QFont DesignFont(Typeface typeface, int pixelSize, bool bold = false);

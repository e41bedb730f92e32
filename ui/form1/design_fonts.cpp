// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/design_fonts.h"

QString StandInFamily(Typeface typeface)
{
#ifdef Q_OS_WIN
    // Windows has both of the design's own faces.
    switch (typeface) {
    case Typeface::Arial:
        return QStringLiteral("Arial");
    case Typeface::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    }
#else
    switch (typeface) {
    case Typeface::Arial:
        // Metric-compatible with Arial, so the design's widths hold.
        return QStringLiteral("Liberation Sans");
    case Typeface::MsSansSerif:
        // The bitmap original has Arial-like shapes. DejaVu Sans is wider:
        // its bold "Kilépés" and "Kivonás" overflow their 63 and 67 px labels.
        return QStringLiteral("Liberation Sans");
    }
#endif
    return {};
}

QFont DesignFont(Typeface typeface, int pixelSize, bool bold)
{
    QFont font(StandInFamily(typeface));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// The colours of the window design, by the names the design uses.
namespace DesignColor {
inline constexpr QRgb Window = 0xFF555555;
inline constexpr QRgb Aqua = 0xFF00FFFF;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Fuchsia = 0xFFFF00FF;
inline constexpr QRgb Lime = 0xFF00FF00;
inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Silver = 0xFFC0C0C0;
inline constexpr QRgb Purple = 0xFF800080;
inline constexpr QRgb WindowText = 0xFF000000;
} // namespace DesignColor

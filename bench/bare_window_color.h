// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// Found nowhere in the program's window, so the probe cannot mistake one
// for the other.
inline constexpr QRgb kBareWindowColor = 0xFF2E8B57;

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1/form1_controls.h"

class QWidget;

// The operator label Mit's left edge with "+" (its design position) and with "-".
inline constexpr int kMitLeftAddition = 240;
inline constexpr int kMitLeftSubtraction = 248;

// The time allowed to answer, in seconds: the track's range and its
// position at start.
inline constexpr int kAllowanceMinSeconds = 1;
inline constexpr int kAllowanceMaxSeconds = 120;
inline constexpr int kAllowanceDefaultSeconds = 30;

// Gives the form the look of the main window's design and creates its
// controls, in the design's order (a later control lies over an earlier one,
// and the keyboard order follows it). The timers are started.
Form1Controls BuildForm1Design(QWidget& form);

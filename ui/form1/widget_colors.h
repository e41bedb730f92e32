// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

class QWidget;

// Text colour of a label, button or edit. Setting the colour it already has
// costs nothing, so a timer may call this on every tick.
void SetForegroundColor(QWidget& widget, QRgb color);

// Fills the widget's background (the colour of its background role: the
// window of a label, the base of an edit, the button of a radio button).
void SetBackgroundColor(QWidget& widget, QRgb color);

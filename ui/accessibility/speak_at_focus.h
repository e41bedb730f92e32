// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Spoken;
class QWidget;

// Has screen readers say `spoken` now, for the focused `widget`, even when
// it is what was said last time: the platform's own delivery, one per build.
// Call only while a screen reader listens.
void SpeakAtFocus(QWidget& widget, const Spoken& spoken);

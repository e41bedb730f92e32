// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Has screen readers say `words` now, for the focused `widget`, even when
// they are what was said last time. Call only while a screen reader listens.
void SpeakAtFocus(QWidget& widget, const QString& words);

// SPDX-License-Identifier: GPL-3.0-or-later
// For a Qt with announcements, on every platform: screen readers speak an
// announcement's words as they are, each time, whatever the focused widget's
// name says.

#include "accessibility/speak_at_focus.h"

#include <QAccessible>
#include <QWidget>

void SpeakAtFocus(QWidget& widget, const QString& words)
{
    QAccessibleAnnouncementEvent announcement(&widget, words);
    QAccessible::updateAccessibility(&announcement);
}

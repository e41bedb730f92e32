// SPDX-License-Identifier: GPL-3.0-or-later
// For a Qt with announcements, beside Windows: screen readers speak an
// announcement's words as they are, each time, whatever the focused widget's
// name says.

#include "accessibility/speak_at_focus.h"

#include "accessibility/spoken.h"

#include <QAccessible>
#include <QWidget>

void SpeakAtFocus(QWidget& widget, const Spoken& spoken)
{
    QAccessibleAnnouncementEvent announcement(&widget, spoken.Words);
    QAccessible::updateAccessibility(&announcement);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Linux only, for a Qt without announcements: the words go to the AT-SPI
// bus as name changes of the focused widget.

#include "accessibility/speak_at_focus.h"

#include "accessibility/atspi_name_change.h"

#include "accessibility/spoken.h"

#include <QAccessible>
#include <QWidget>

void SpeakAtFocus(QWidget& widget, const Spoken& spoken)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr)
        return;
    // Qt 6.4 carries an object reference in its own name changes, and Orca
    // drops those as no change. It says a new name only when it differs from
    // the one before; an empty one in between lets the same words be heard
    // again.
    SendNameChange(*accessible, QString());
    SendNameChange(*accessible, spoken.Words);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QString;

// Tells screen readers on the AT-SPI bus that the object's name is now
// `name`, carrying the name itself as AT-SPI defines the event. Qt 6.4 sends
// an object reference there instead, and Orca drops such events as "no
// change". Does nothing while no screen reader's bus is connected.
void SendNameChange(QAccessibleInterface& accessible, const QString& name);

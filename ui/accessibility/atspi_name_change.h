// SPDX-License-Identifier: GPL-3.0-or-later
// Linux only: name changes sent on the AT-SPI bus by hand, where Qt's own
// would say too much or too little.

#pragma once

class QAccessibleInterface;
class QString;

// Tells screen readers that the object's name is now `name`, carrying the
// name itself as AT-SPI defines the event: Orca says it if the object has
// the focus and the name differs from the one before.
void SendNameChange(QAccessibleInterface& accessible, const QString& name);

// Tells screen readers that the object's name changed, without saying to
// what: they drop their copy of it and read it anew when asked (where-am-I),
// and say nothing now.
void SendNameChangeWithoutName(QAccessibleInterface& accessible);

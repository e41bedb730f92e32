// SPDX-License-Identifier: GPL-3.0-or-later
// Linux only, for a Qt without announcements: the words go to the AT-SPI
// bus as name changes of the focused widget.

#include "accessibility/speak_at_focus.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace {

// Tells screen readers on the AT-SPI bus that the object's name is now
// `name`, carrying the name itself as AT-SPI defines the event. Qt 6.4 sends
// an object reference there instead, and Orca drops such events as "no
// change".
void SendNameChange(QAccessibleInterface& accessible, const QString& name)
{
    // Qt's own connection to the accessibility bus, and its paths for objects
    // on it: the event must come from where the object lives.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(&accessible));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(name)) << QVariantMap();
    bus.send(event);
}

} // namespace

void SpeakAtFocus(QWidget& widget, const QString& words)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr)
        return;
    // Orca says a new name only when it differs from the one before; an
    // empty one in between lets the same words be heard again.
    SendNameChange(*accessible, QString());
    SendNameChange(*accessible, words);
}

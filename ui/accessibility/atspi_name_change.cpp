// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/atspi_name_change.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

void SendNameEvent(QAccessibleInterface& accessible, const QVariant& value)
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
    event << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
    bus.send(event);
}

} // namespace

void SendNameChange(QAccessibleInterface& accessible, const QString& name)
{
    SendNameEvent(accessible, name);
}

void SendNameChangeWithoutName(QAccessibleInterface& accessible)
{
    // The AT-SPI client library keeps only a string as the object's name and
    // forgets its copy on anything else; screen readers present only a string.
    SendNameEvent(accessible, 0);
}

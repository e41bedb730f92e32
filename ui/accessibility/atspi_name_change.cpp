// SPDX-License-Identifier: GPL-3.0-or-later

#include "atspi_name_change.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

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
    event << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(name))
          << QVariantMap();
    bus.send(event);
}

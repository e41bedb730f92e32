// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "accessible_click_label.h"
#include "accessible_pie_gauge.h"
#include "click_label.h"
#include "pie_gauge.h"

#include <QAccessible>
#include <QWidget>

namespace {

// Qt asks this factory about each object by its class name. Returning nullptr leaves the object to
// Qt's other factories.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickLabel"))
        return new AccessibleClickLabel(*qobject_cast<ClickLabel*>(object));
    if (className == QLatin1String("PieGauge"))
        return new AccessiblePieGauge(*qobject_cast<PieGauge*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // A function-local static is initialised once, so only the first call installs the factory.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
}

QString NameOrHint(const QWidget& widget)
{
    return widget.accessibleName().isEmpty() ? widget.toolTip() : widget.accessibleName();
}

void AnnounceName(QWidget& widget, const QString& name)
{
    // setAccessibleName announces a different name by itself. An unchanged name would go
    // unannounced, so in that case the event is sent by hand.
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
        return;
    }
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

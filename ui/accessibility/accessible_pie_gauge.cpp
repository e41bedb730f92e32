// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessible_pie_gauge.h"

#include "accessibility/accessibility.h"
#include "widgets/pie_gauge.h"

// The role is fixed at StaticText, so the gauge is read like the counters.
AccessiblePieGauge::AccessiblePieGauge(PieGauge& gauge)
    : QAccessibleWidget(&gauge, QAccessible::StaticText)
{
}

const PieGauge& AccessiblePieGauge::Gauge() const
{
    return *static_cast<const PieGauge*>(widget());
}

void* AccessiblePieGauge::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the base class adjusts the pointer to the value-interface part of this object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePieGauge::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A hint of "Jó válaszok" and a value of 75 give "Jó válaszok: 75 %". The value text below
        // has no space: "75%".
        return QStringLiteral("%1: %2 %").arg(NameOrHint(Gauge())).arg(Gauge().value());
    case QAccessible::Value:
        return QStringLiteral("%1%").arg(Gauge().value());
    default:
        return QAccessibleWidget::text(t);
    }
}

QVariant AccessiblePieGauge::currentValue() const
{
    return Gauge().value();
}

void AccessiblePieGauge::setCurrentValue(const QVariant&)
{
}

QVariant AccessiblePieGauge::maximumValue() const
{
    // The range is fixed at 0 to 100 in steps of 1, matching the percentage in the texts.
    return 100;
}

QVariant AccessiblePieGauge::minimumValue() const
{
    return 0;
}

QVariant AccessiblePieGauge::minimumStepSize() const
{
    return 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessible_seconds_slider.h"

#include <QSlider>

// The role is fixed at Slider.
AccessibleSecondsSlider::AccessibleSecondsSlider(QSlider& slider)
    : QAccessibleWidget(&slider, QAccessible::Slider)
{
}

QSlider& AccessibleSecondsSlider::Slider() const
{
    return *static_cast<QSlider*>(widget());
}

void* AccessibleSecondsSlider::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the base class adjusts the pointer to the value-interface part of this object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleSecondsSlider::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QStringLiteral("%1 mp").arg(Slider().value());
    return QAccessibleWidget::text(t);
}

QVariant AccessibleSecondsSlider::currentValue() const
{
    return Slider().value();
}

void AccessibleSecondsSlider::setCurrentValue(const QVariant& value)
{
    // A value that does not convert becomes 0, and QSlider clamps the result into its range.
    Slider().setValue(value.toInt());
}

QVariant AccessibleSecondsSlider::maximumValue() const
{
    // The range and the step are read from the slider each time, so later changes show without
    // touching this class.
    return Slider().maximum();
}

QVariant AccessibleSecondsSlider::minimumValue() const
{
    return Slider().minimum();
}

QVariant AccessibleSecondsSlider::minimumStepSize() const
{
    return Slider().singleStep();
}

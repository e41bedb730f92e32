// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QSlider;

// A slider that sets a number of seconds, as assistive tools read it: its
// value text says the seconds ("30 mp"), where Qt's own slider gives only
// the number, which screen readers read out as a share of the range.
class AccessibleSecondsSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSecondsSlider(QSlider& slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QSlider& Slider() const;
};

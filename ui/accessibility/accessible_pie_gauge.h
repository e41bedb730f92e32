// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class PieGauge;

// The share of right answers as assistive tools read it: a read-out named
// by its hint and the percentage, like the counters, so that it is heard
// with what it measures and is not read out on its own as a progress bar
// would be. The percentage is also its value.
class AccessiblePieGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessiblePieGauge(PieGauge& gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    // The child cannot set the share, only earn it.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const PieGauge& Gauge() const;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class PieGauge;

// The share of right answers as assistive tools read it: a read-only
// indicator named by its hint, with the percentage as its value.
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

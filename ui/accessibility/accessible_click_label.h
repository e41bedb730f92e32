// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class ClickLabel;

// A label as assistive tools see it: a button when a click does something,
// a picture when it only shows one, otherwise text (with its spoken caption).
class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel& label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The action a double click on the label runs.
    static QString doubleClickAction();

private:
    ClickLabel& Label() const;
};

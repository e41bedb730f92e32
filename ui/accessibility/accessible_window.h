// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QWidget;

// The main window as assistive tools see it: its controls, less the push
// buttons that are never shown. Those only carry an operation; a screen
// reader must neither list them nor press them.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget& window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> Children() const;
};

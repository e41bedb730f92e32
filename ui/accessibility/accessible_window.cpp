// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessible_window.h"

#include <QPushButton>

// Qt's children, in Qt's order, less every push button that is hidden; a null child from Qt is
// kept, as it is no button. Each call builds this list anew, so the count, the child at an index
// and the index of a child always agree.
AccessibleWindow::AccessibleWindow(QWidget& window)
    : QAccessibleWidget(&window, QAccessible::Window)
{
}

QList<QAccessibleInterface*> AccessibleWindow::Children() const
{
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        const auto* button = child == nullptr ? nullptr : qobject_cast<const QPushButton*>(child->object());
        if (button == nullptr || !button->isHidden())
            children << child;
    }
    return children;
}

int AccessibleWindow::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    const QList<QAccessibleInterface*> children = Children();
    // An index outside the filtered list gives nullptr.
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    // A hidden button, or any child not in the filtered list, gives -1.
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

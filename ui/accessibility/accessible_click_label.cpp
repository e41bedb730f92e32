// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/accessible_click_label.h"

#include "accessibility/accessibility.h"
#include "widgets/click_label.h"

#include <QTimer>

AccessibleClickLabel::AccessibleClickLabel(ClickLabel& label)
    : QAccessibleWidget(&label)
{
}

ClickLabel& AccessibleClickLabel::Label() const
{
    // The constructor accepts only a ClickLabel, so the widget is always one.
    return *static_cast<ClickLabel*>(widget());
}

QString AccessibleClickLabel::doubleClickAction()
{
    return QStringLiteral("DoubleClick");
}

QAccessible::Role AccessibleClickLabel::role() const
{
    const ClickLabel& label = Label();
    // Clickability is checked first, so a clickable picture is a Button, not a Graphic.
    if (label.isClickable())
        return QAccessible::Button;
    if (!label.pixmap().isNull())
        return QAccessible::Graphic;
    return QAccessible::StaticText;
}

QString AccessibleClickLabel::text(QAccessible::Text t) const
{
    // Only the name is built here; every other text comes from the base class.
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const ClickLabel& label = Label();
    // A name set on the label outranks everything derived below.
    if (!label.accessibleName().isEmpty())
        return label.accessibleName();
    // A picture that does something is named by its hint; one that only
    // decorates stays nameless.
    if (label.text().isEmpty())
        return label.isClickable() ? NameOrHint(label) : QString();
    if (label.spokenCaption().isEmpty())
        return label.text();
    // The spoken caption and the text are joined by a space: a caption of "Jó válasz" and a text
    // of "5" give "Jó válasz 5".
    return label.spokenCaption() + u' ' + label.text();
}

QStringList AccessibleClickLabel::actionNames() const
{
    QStringList names;
    // Press comes before double click; a label that does neither offers no actions.
    if (Label().isClickable())
        names << pressAction();
    if (Label().isDoubleClickable())
        names << doubleClickAction();
    return names;
}

QString AccessibleClickLabel::localizedActionName(const QString& actionName) const
{
    // Both actions get Hungarian names; any other action falls back to Qt's wording.
    if (actionName == pressAction())
        return QStringLiteral("Kattintás");
    if (actionName == doubleClickAction())
        return QStringLiteral("Dupla kattintás");
    return QAccessibleWidget::localizedActionName(actionName);
}

// The click runs once the caller has its answer: it may open the exit
// question, which waits for the user.
void AccessibleClickLabel::doAction(const QString& actionName)
{
    ClickLabel& label = Label();
    // Each action is re-checked against the label's current state, so an action that no longer
    // applies does nothing. The queued signal is dropped if the label is destroyed first.
    if (actionName == pressAction() && label.isClickable())
        QTimer::singleShot(0, &label, &ClickLabel::clicked);
    else if (actionName == doubleClickAction() && label.isDoubleClickable())
        QTimer::singleShot(0, &label, &ClickLabel::doubleClicked);
}

// No key is reported for any action.
QStringList AccessibleClickLabel::keyBindingsForAction(const QString&) const
{
    return {};
}

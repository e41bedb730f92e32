// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1/widget_colors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace {

void SetRoles(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, QRgb color)
{
    const QColor wanted(color);
    QPalette palette = widget.palette();
    bool changed = false;
    // Each role is checked in all three colour groups, so the colour also shows when the widget is
    // inactive or disabled.
    for (const QPalette::ColorRole role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (palette.color(group, role) != wanted) {
                palette.setColor(group, role, wanted);
                changed = true;
            }
        }
    }
    // The palette is written only when a colour really differs, so repeated calls with the same
    // colour send no palette change.
    if (changed)
        widget.setPalette(palette);
}

} // namespace

void SetForegroundColor(QWidget& widget, QRgb color)
{
    SetRoles(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color);
}

void SetBackgroundColor(QWidget& widget, QRgb color)
{
    // Only the widget's own background role changes, and which role that is depends on the widget
    // type.
    SetRoles(widget, {widget.backgroundRole()}, color);
    // Without auto-fill, a child widget does not paint its background role at all.
    widget.setAutoFillBackground(true);
}

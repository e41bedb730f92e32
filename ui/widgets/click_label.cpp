// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/click_label.h"

#include "accessibility/accessibility.h"

#include <QMetaMethod>

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
    InstallAccessibility();
}

bool ClickLabel::isClickable() const
{
    // The label counts as clickable only while something is connected to clicked.
    return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked));
}

bool ClickLabel::isDoubleClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::doubleClicked));
}

bool ClickLabel::event(QEvent* event)
{
    const ClickTracker::Outcome outcome = m_tracker.Handle(*this, *event);
    if (!outcome.Consumed)
        return QLabel::event(event);
    // Each gesture has its own signal; a consumed event that completes neither still returns true
    // without reaching QLabel.
    if (outcome.Detected == ClickTracker::Gesture::Click)
        emit clicked();
    else if (outcome.Detected == ClickTracker::Gesture::DoubleClick)
        emit doubleClicked();
    return true;
}

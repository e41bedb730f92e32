// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/click_group_box.h"

ClickGroupBox::ClickGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

bool ClickGroupBox::event(QEvent* event)
{
    // The tracker sees every event first; whatever it consumes never reaches QGroupBox.
    const ClickTracker::Outcome outcome = m_tracker.Handle(*this, *event);
    if (!outcome.Consumed)
        return QGroupBox::event(event);
    // Only a single click emits, with false, since there is no check box; a double click is
    // swallowed.
    if (outcome.Detected == ClickTracker::Gesture::Click)
        emit clicked(false);
    return true;
}

/*
 * Each event goes to the tracker first: one it consumes never reaches QLabel and emits clicked or
 * doubleClicked by its gesture; the rest go on to QLabel.
 */
#include "click_label.h"

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

bool ClickLabel::event(QEvent* event)
{
    const ClickTracker::Outcome outcome = m_tracker.Handle(*this, *event);
    if (!outcome.consumed)
        return QLabel::event(event);
    if (outcome.gesture == ClickTracker::Gesture::Click)
        emit clicked();
    else if (outcome.gesture == ClickTracker::Gesture::DoubleClick)
        emit doubleClicked();
    return true;
}

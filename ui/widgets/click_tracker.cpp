// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/click_tracker.h"

#include <QMouseEvent>
#include <QWidget>

ClickTracker::Outcome ClickTracker::Handle(const QWidget& widget, QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        // Anything other than a press, release or double click returns the default outcome, not
        // consumed, so it can pass on to other handlers.
        return {};
    }
    auto& mouse = static_cast<QMouseEvent&>(event);
    // Accepting before the button check means right and middle button events are taken too, and
    // never reach the window behind.
    mouse.accept();
    if (mouse.button() != Qt::LeftButton)
        return {true, Gesture::None};

    switch (event.type()) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        return {true, Gesture::None};
    case QEvent::MouseButtonDblClick:
        // Clearing the flag here makes the release that ends the double click find it false and
        // yield no click.
        m_pressed = false;
        return {true, Gesture::DoubleClick};
    default: {
        // A click needs a recorded press and a release inside the widget's rectangle; a release at
        // (-3, 10) gives None.
        const bool click = m_pressed && widget.rect().contains(mouse.position().toPoint());
        m_pressed = false;
        return {true, click ? Gesture::Click : Gesture::None};
    }
    }
}

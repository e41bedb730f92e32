// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

// Turns a widget's mouse-button events into the clicks the window's handlers
// expect: a click when the left button goes up over the widget it went down
// on, a double click on the second press, and no click for the release that
// ends a double click. The widget takes every mouse button event, so none
// reaches the window behind it.
class ClickTracker {
public:
    enum class Gesture { None, Click, DoubleClick };

    // For events that are not mouse button events: Consumed is false.
    struct Outcome {
        bool Consumed = false;
        Gesture Detected = Gesture::None;
    };

    Outcome Handle(const QWidget& widget, QEvent& event);

private:
    bool m_pressed = false;
};

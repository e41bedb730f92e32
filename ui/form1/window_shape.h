// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// How a window gets its rounded corners.
enum class WindowShaping {
    // The window system clips the window to its mask (X11).
    Mask,
    // A mask only decides where the window takes clicks (Wayland), so the
    // window is drawn on a translucent background and paints its rounded
    // outline itself.
    PaintedOutline,
};

// The shaping that works on the Qt platform of this name.
WindowShaping WindowShapingFor(const QString& platformName);

// Readies a top-level window for its shaping; call it before the window is
// first shown. Until the corners are rounded, the window stays a rectangle.
void PrepareWindowShaping(QWidget& window, WindowShaping shaping);

// Clips the widget to a rectangle with rounded corners (corner ellipse
// 20 x 20) the size of its client area, in the way its window was prepared
// for; a control inside a window is clipped by its mask. The shape does not
// follow a resize: whoever changes the size calls this again (the window
// does so each time posing a problem sets its height).
void RoundWindowCorners(QWidget& widget);

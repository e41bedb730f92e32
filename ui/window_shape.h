// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTextEdit;
class QWidget;

// Clips the widget to a rectangle with rounded corners (corner ellipse
// 20 x 20) the size of its client area. Called again whenever the widget's
// size changes.
void RoundWindowCorners(QWidget& widget);

// Moves the journal's text 5 px further in from every edge.
void InsetJournalText(QTextEdit& memo);

#pragma once

class QTextEdit;
class QWidget;

// Clips the widget to its rectangle with rounded corners (corner ellipse
// 20 x 20). Called again whenever the widget's size changes.
void RoundWindowCorners(QWidget& widget);

// Moves the journal's text 5 px further in from every edge.
void InsetJournalText(QTextEdit& memo);

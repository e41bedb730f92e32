// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Lets assistive tools (screen readers) see the window's own controls for
// what they are. Safe to call any number of times; the first call counts.
void InstallAccessibility();

// The widget's accessible name, falling back to its hint: a picture's hint
// is all it says about itself.
QString NameOrHint(const QWidget& widget);

// Gives the widget a new accessible name and tells assistive tools, also
// when the text is the same as before: a new problem may read like the last.
void AnnounceName(QWidget& widget, const QString& name);

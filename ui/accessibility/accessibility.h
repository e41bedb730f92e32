// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QLabel;
class QString;
class QWidget;
struct Spoken;

// Lets assistive tools (screen readers) see the window's own controls for
// what they are. Safe to call any number of times; the first call counts.
void InstallAccessibility();

// Tells screen readers where the focus is, once the event at hand is over:
// for moments Qt itself may have told before anyone listened, or not at all.
void TellFocusSoon();

// The widget's accessible name, falling back to its hint: a picture's hint
// is all it says about itself.
QString NameOrHint(const QWidget& widget);

// Runs `change` without telling assistive tools about it, nor having them
// say anything: for values that screen readers would otherwise read out on
// their own, over and over.
void WithoutAccessibilityEvents(const std::function<void()>& change);

// Gives the widget the accessible name `name`, and has screen readers say
// `spoken` if the widget has the focus, even when it is what they said last
// time: a new problem may read like the last.
void NameAndSpeak(QWidget& widget, const QString& name, const Spoken& spoken);

// Has screen readers say `spoken` if the widget has the focus.
void SpeakIfFocused(QWidget& widget, const Spoken& spoken);

// How what is said reaches screen readers: the platform's own delivery, or
// a test's recorder. Returns the one it replaces; none says nothing.
using SpokenDelivery = void (*)(QWidget& widget, const Spoken& spoken);
SpokenDelivery InstallSpokenDelivery(SpokenDelivery delivery);

// A read-out's caption as words of their own: "Jó válasz:" says "Jó válasz".
QString CaptionWords(const QLabel& caption);

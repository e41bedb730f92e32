// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the words go as UI Automation notifications from the window of
// the focused widget, which Narrator and NVDA speak as they are, each time.

#include "accessibility/speak_at_focus.h"

#include "accessibility/uia_notifier.h"

#include <QWidget>

void SpeakAtFocus(QWidget& widget, const Spoken& spoken)
{
    static const UiaNotifier notifier(&LookUpInUiAutomationCore);
    notifier.Notify(reinterpret_cast<HWND>(widget.window()->winId()), spoken);
}

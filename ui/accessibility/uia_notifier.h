// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: what is said reaches Narrator and NVDA as UI Automation
// notification events raised from the program's own window. Windows 10 1709
// and later have them; older ones and Wine 8 do not, so the functions are
// looked up at run time and, where one is missing, nothing is raised.

#pragma once

#include "accessibility/spoken.h"

#include <uiautomationcore.h>
#include <windows.h>

#include <functional>

// A notification's kind and processing, as UI Automation numbers them.
enum class UiaNotificationKind : int {
    ItemAdded = 0,
    ItemRemoved = 1,
    ActionCompleted = 2,
    ActionAborted = 3,
    Other = 4
};
enum class UiaNotificationProcessing : int {
    ImportantAll = 0,
    ImportantMostRecent = 1,
    All = 2,
    MostRecent = 3,
    CurrentThenMostRecent = 4,
};

struct UiaNotificationStyle {
    UiaNotificationKind Kind;
    UiaNotificationProcessing Processing;
    const wchar_t* ActivityId;
};

// How each kind of text is raised.
UiaNotificationStyle NotificationStyle(SpokenKind kind);

// Finds a function of uiautomationcore.dll by name; nullptr where it has none.
using UiaFunctionLookup = std::function<FARPROC(const char* name)>;

// Looks the function up in the system's own uiautomationcore.dll.
FARPROC LookUpInUiAutomationCore(const char* name);

class UiaNotifier {
public:
    explicit UiaNotifier(const UiaFunctionLookup& lookup);

    // Raises `spoken` from `window`; nothing where this Windows cannot.
    void Notify(HWND window, const Spoken& spoken) const;

private:
    // The notification function is in no MinGW header, and the one that
    // declares the host provider's does not compile as C++.
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, UiaNotificationKind kind,
                                               UiaNotificationProcessing processing, BSTR displayString,
                                               BSTR activityId);
    using HostProvider = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);

    RaiseNotification m_raise = nullptr;
    HostProvider m_hostProvider = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/uia_notifier.h"

#include <oleauto.h>

namespace {

// GCC warns on casts between unrelated function types, except through this one.
using AnyFunction = void (*)();

template <typename Function>
Function Find(const UiaFunctionLookup& lookup, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(lookup(name)));
}

} // namespace

UiaNotificationStyle NotificationStyle(SpokenKind kind)
{
    // A verdict (or a time-out, the verdict of a silent answer) interrupts a
    // problem still being read, which it repeats anyway, and none of them is
    // dropped for a later one: each is something the child did. A problem,
    // a reset or a range only says what is on screen now, so a newer one of
    // its kind replaces one not yet read, and it waits for a verdict to end.
    switch (kind) {
    case SpokenKind::Problem:
        return {UiaNotificationKind::ItemAdded, UiaNotificationProcessing::MostRecent, L"Ternavik.Problem"};
    case SpokenKind::Verdict:
        return {UiaNotificationKind::ActionCompleted, UiaNotificationProcessing::ImportantAll, L"Ternavik.Verdict"};
    case SpokenKind::TimeOut:
        return {UiaNotificationKind::ActionAborted, UiaNotificationProcessing::ImportantAll, L"Ternavik.TimeOut"};
    case SpokenKind::Reset:
        return {UiaNotificationKind::ActionCompleted, UiaNotificationProcessing::MostRecent, L"Ternavik.Reset"};
    case SpokenKind::Range:
        return {UiaNotificationKind::ActionCompleted, UiaNotificationProcessing::MostRecent, L"Ternavik.Range"};
    }
    return {UiaNotificationKind::Other, UiaNotificationProcessing::MostRecent, L"Ternavik"};
}

FARPROC LookUpInUiAutomationCore(const char* name)
{
    // From the system folder only, never from beside the program.
    static const HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return core == nullptr ? nullptr : GetProcAddress(core, name);
}

UiaNotifier::UiaNotifier(const UiaFunctionLookup& lookup)
    : m_raise(Find<RaiseNotification>(lookup, "UiaRaiseNotificationEvent"))
    , m_hostProvider(Find<HostProvider>(lookup, "UiaHostProviderFromHwnd"))
{
}

void UiaNotifier::Notify(HWND window, const Spoken& spoken) const
{
    if (m_raise == nullptr || m_hostProvider == nullptr || window == nullptr)
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(m_hostProvider(window, &provider)) || provider == nullptr)
        return;
    const UiaNotificationStyle style = NotificationStyle(spoken.Kind);
    BSTR words = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(spoken.Words.utf16()),
                                   static_cast<UINT>(spoken.Words.size()));
    BSTR activity = SysAllocString(style.ActivityId);
    m_raise(provider, style.Kind, style.Processing, words, activity);
    SysFreeString(activity);
    SysFreeString(words);
    provider->Release();
}

// SPDX-License-Identifier: GPL-3.0-or-later

// dialog_controls: what a dialog of another program shows, for the
// installer's end-to-end test, which cannot read the screen's words.
//   dialog_controls list TITLE         one line per visible control of the
//                                      top window whose title starts with
//                                      TITLE: "text" or "[x] text" / "[ ] text"
//                                      for check boxes and radio buttons
//   dialog_controls click TITLE TEXT   presses the visible button whose text,
//                                      without its '&', is TEXT
// Prints UTF-8; fails when there is no such window or button.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Narrow(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::wstring TextOf(HWND window)
{
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return text;
}

std::wstring WithoutAccelerator(std::wstring text)
{
    for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at))
        text.erase(at, 1);
    return text;
}

bool IsCheckable(HWND control)
{
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    if (_wcsicmp(kind, L"Button") != 0)
        return false;
    const auto style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON ||
        style == BS_3STATE || style == BS_AUTO3STATE;
}

struct Search {
    std::wstring TitleStart;
    HWND Found = nullptr;
};

BOOL CALLBACK ConsiderTop(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<Search*>(search);
    if (IsWindowVisible(window) && TextOf(window).rfind(wanted.TitleStart, 0) == 0) {
        wanted.Found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM controls)
{
    if (IsWindowVisible(child))
        reinterpret_cast<std::vector<HWND>*>(controls)->push_back(child);
    return TRUE;
}

} // namespace

// Wide arguments: the narrow ones come in the ANSI code page, without ő and ű.
int wmain(int argc, wchar_t* argv[])
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (argc < 3 || (command != L"list" && command != L"click") || (command == L"click" && argc < 4)) {
        std::fprintf(stderr, "usage: dialog_controls list TITLE | click TITLE TEXT\n");
        return 2;
    }
    Search search{argv[2]};
    EnumWindows(&ConsiderTop, reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) {
        std::fprintf(stderr, "no window whose title starts with %s\n", Narrow(argv[2]).c_str());
        return 1;
    }
    std::vector<HWND> controls;
    EnumChildWindows(search.Found, &CollectChild, reinterpret_cast<LPARAM>(&controls));

    if (command == L"list") {
        for (HWND control : controls) {
            const std::wstring text = TextOf(control);
            if (text.empty())
                continue;
            if (IsCheckable(control)) {
                const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
                std::printf("%s %s\n", checked ? "[x]" : "[ ]", Narrow(WithoutAccelerator(text)).c_str());
            } else {
                std::printf("%s\n", Narrow(WithoutAccelerator(text)).c_str());
            }
        }
        return 0;
    }
    const std::wstring wanted = argv[3];
    for (HWND control : controls) {
        if (WithoutAccelerator(TextOf(control)) == wanted && IsWindowEnabled(control)) {
            PostMessageW(control, BM_CLICK, 0, 0);
            return 0;
        }
    }
    std::fprintf(stderr, "no enabled button %s\n", Narrow(wanted).c_str());
    return 1;
}

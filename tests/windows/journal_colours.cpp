// SPDX-License-Identifier: GPL-3.0-or-later

// journal_colours: counts the pixels of the right-answer green and of the
// wrong-answer red in the journal of the running ternavik.exe, as they are
// on the screen, and prints "green N red M". Under Wine no screen reader's
// interface reaches the window, so the end-to-end test reads the journal's
// colours instead of its text. Fails when no window is found.
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

// Where the design puts the journal in the window, and its two line colours.
constexpr RECT kJournal{688, 16, 780, 185};
constexpr COLORREF kGreen = RGB(0x00, 0x80, 0x00);
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);

bool IsTernavik(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr)
        return false;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &size) != 0;
    CloseHandle(handle);
    const wchar_t* wanted = L"\\ternavik.exe";
    const size_t length = wcslen(wanted);
    return named && size >= length && _wcsicmp(path + size - length, wanted) == 0;
}

// The program's largest visible window: the main one, not the question.
BOOL CALLBACK Consider(HWND window, LPARAM found)
{
    RECT frame;
    if (!IsWindowVisible(window) || !IsTernavik(window) || !GetWindowRect(window, &frame))
        return TRUE;
    auto& best = *reinterpret_cast<HWND*>(found);
    RECT bestFrame{};
    if (best != nullptr)
        GetWindowRect(best, &bestFrame);
    const auto area = [](const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); };
    if (best == nullptr || area(frame) > area(bestFrame))
        best = window;
    return TRUE;
}

} // namespace

int main()
{
    HWND window = nullptr;
    EnumWindows(&Consider, reinterpret_cast<LPARAM>(&window));
    RECT frame;
    if (window == nullptr || !GetWindowRect(window, &frame)) {
        std::fprintf(stderr, "no window of ternavik.exe\n");
        return 1;
    }
    const int width = kJournal.right - kJournal.left;
    const int height = kJournal.bottom - kJournal.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const bool copied =
        BitBlt(memory, 0, 0, width, height, screen, frame.left + kJournal.left, frame.top + kJournal.top, SRCCOPY) != 0;
    long green = 0;
    long red = 0;
    if (copied) {
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int i = 0; i < width * height; ++i) {
            // The section holds 0x00RRGGBB; COLORREF is 0x00BBGGRR.
            const DWORD p = pixels[i] & 0xFFFFFF;
            const COLORREF colour = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            green += colour == kGreen;
            red += colour == kRed;
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!copied) {
        std::fprintf(stderr, "cannot read the screen\n");
        return 1;
    }
    std::printf("green %ld red %ld\n", green, red);
    return 0;
}

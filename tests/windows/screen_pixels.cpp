// SPDX-License-Identifier: GPL-3.0-or-later

// screen_pixels: reads the running ternavik.exe's window as it is on the
// screen. Under Wine no screen reader's interface reaches the window, so the
// end-to-end test reads pixels instead of texts.
//   screen_pixels journal        "green N red M": the pixels of the journal in
//                                the right-answer green and the wrong-answer red
//   screen_pixels painted X Y W H  how many pixels of that part of the window
//                                (window coordinates) are clearly not the
//                                window's colour: drawn pictures
// Fails when no window is found.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// The pixels of `part` of `window` on the screen, as 0x00RRGGBB; empty when
// they cannot be read.
std::vector<DWORD> ScreenPixels(HWND window, const RECT& part)
{
    RECT frame;
    if (!GetWindowRect(window, &frame))
        return {};
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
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
    std::vector<DWORD> pixels;
    if (BitBlt(memory, 0, 0, width, height, screen, frame.left + part.left, frame.top + part.top, SRCCOPY)) {
        const auto* first = static_cast<const DWORD*>(bits);
        for (int i = 0; i < width * height; ++i)
            pixels.push_back(first[i] & 0xFFFFFF);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// 0x00RRGGBB as COLORREF's 0x00BBGGRR.
COLORREF AsColorref(DWORD p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Clearly another colour than the window's grey: JPEG noise around an oval
// stays within a few steps of it.
bool Painted(DWORD p)
{
    const auto away = [](DWORD channel) { return channel > 0x55 + 24 || channel + 24 < 0x55; };
    return away((p >> 16) & 0xFF) || away((p >> 8) & 0xFF) || away(p & 0xFF);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "journal" && argc == 2) && !(mode == "painted" && argc == 6)) {
        std::fprintf(stderr, "usage: screen_pixels journal | painted X Y W H\n");
        return 2;
    }
    HWND window = nullptr;
    EnumWindows(&Consider, reinterpret_cast<LPARAM>(&window));
    if (window == nullptr) {
        std::fprintf(stderr, "no window of ternavik.exe\n");
        return 1;
    }
    RECT part = kJournal;
    if (mode == "painted") {
        const int x = std::atoi(argv[2]);
        const int y = std::atoi(argv[3]);
        part = RECT{x, y, x + std::atoi(argv[4]), y + std::atoi(argv[5])};
    }
    const std::vector<DWORD> pixels = ScreenPixels(window, part);
    if (pixels.empty()) {
        std::fprintf(stderr, "cannot read the screen\n");
        return 1;
    }
    if (mode == "journal") {
        const auto count = [&](COLORREF wanted) {
            return std::count_if(pixels.begin(), pixels.end(), [&](DWORD p) { return AsColorref(p) == wanted; });
        };
        std::printf("green %ld red %ld\n", static_cast<long>(count(kGreen)), static_cast<long>(count(kRed)));
    } else {
        std::printf("%ld\n", static_cast<long>(std::count_if(pixels.begin(), pixels.end(), Painted)));
    }
    return 0;
}

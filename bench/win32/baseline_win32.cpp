// The smallest Win32 window a developer would write with the game's system libraries, to
// measure Kelvoru.exe against under Wine: a popup of the game's size centred on the
// screen, shown as it is made, one JPEG decoded by GDI+ into a bitmap, one Cyrillic
// line through CreateFontW and DrawTextW, then asleep in GetMessage and redrawn by a
// 4 s SetTimer.
//
//   baseline_win32.exe PICTURE.jpg      (a Windows path: under Wine, winepath -w)
#include <windows.h>
// GDI+'s headers use min and max as the SDK defines them.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace {

constexpr int Width = 246, Height = 248, PixelSize = 12;
constexpr UINT RedrawMs = 4000;
constexpr UINT_PTR RedrawTimer = 1;
constexpr wchar_t Text[] = L"Крестики-нолики";

HBITMAP picture = nullptr;
HFONT font = nullptr;

void paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    BitBlt(dc, 0, 0, Width, Height, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    RECT line{0, 8, Width, 8 + 2 * PixelSize};
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, Text, -1, &line, DT_CENTER | DT_TOP | DT_NOPREFIX);
    SelectObject(dc, previousFont);
    EndPaint(window, &ps);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_TIMER:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 2) {
        MessageBoxW(nullptr, L"usage: baseline_win32.exe PICTURE.jpg", L"baseline", MB_OK);
        return 2;
    }
    ULONG_PTR gdiplus = 0;
    Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GpBitmap* decoded = nullptr;
    if (Gdiplus::GdiplusStartup(&gdiplus, &startup, nullptr) != Gdiplus::Ok ||
        Gdiplus::DllExports::GdipCreateBitmapFromFile(argv[1], &decoded) != Gdiplus::Ok ||
        Gdiplus::DllExports::GdipCreateHBITMAPFromBitmap(decoded, &picture, 0) != Gdiplus::Ok) {
        return 1;
    }
    Gdiplus::DllExports::GdipDisposeImage(decoded);
    font = CreateFontW(-PixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");

    WNDCLASSW cls{};
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = L"baseline";
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(0, cls.lpszClassName, L"baseline", WS_POPUP,
                                  (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, Width, Height,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    SetTimer(window, RedrawTimer, RedrawMs, nullptr);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(font);
    DeleteObject(picture);
    Gdiplus::GdiplusShutdown(gdiplus);
    return 0;
}

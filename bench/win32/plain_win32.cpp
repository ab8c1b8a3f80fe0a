// The plainest Win32 window a developer would write with GDI alone, the first yardstick
// Kelvoru.exe is measured against under Wine: baseline_win32.cpp's popup of the game's
// size, one 250 x 250 32-bit bitmap (made in memory, in place of the decoded JPEG), one
// Cyrillic line through CreateFontW and DrawTextW, then asleep in GetMessage and
// redrawn by a 4 s SetTimer. No GDI+, no codec.
//
//   plain_win32.exe
#include <windows.h>

#include <cstdint>

namespace {

constexpr int Width = 246, Height = 248, PixelSize = 12, PictureSide = 250;
constexpr UINT RedrawMs = 4000;
constexpr UINT_PTR RedrawTimer = 1;
constexpr wchar_t Text[] = L"Крестики-нолики";

HBITMAP picture = nullptr;
HFONT font = nullptr;

// A top-down 32-bit DIB section shaded from corner to corner.
HBITMAP shadedPicture() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = PictureSide;
    info.bmiHeader.biHeight = -PictureSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x)
            pixels[y * PictureSide + x] = 0xFF000000u | (x << 16) | (y << 8) | 0x80;
    return dib;
}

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
    picture = shadedPicture();
    if (!picture) return 1;
    font = CreateFontW(-PixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");

    WNDCLASSW cls{};
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = L"plain";
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(0, cls.lpszClassName, L"plain", WS_POPUP,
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
    return 0;
}

// Executes a draw list with GDI into a device context (the window's memory bitmap, or
// a test's): fills, pictures, text in the lines the core lays out (measured and drawn
// with GDI), borders and edges as the system draws them.
#pragma once

#include <windows.h>

#include <span>

#include "runtime/draw_list.h"

namespace rt::win32 {

class PictureCache;
class FontCache;

class GdiPainter {
public:
    GdiPainter(PictureCache& pictures, FontCache& fonts) : pictures_(pictures), fonts_(fonts) {}

    // Draws every command of `list` that reaches into the damaged rectangles, each
    // clipped to them, and leaves every other pixel as it was.
    void draw(HDC dc, const rt::DrawList& list, std::span<const rt::PixelRect> damage);

private:
    void execute(HDC dc, const rt::FillCommand& c);
    void execute(HDC dc, const rt::PictureCommand& c);
    void execute(HDC dc, const rt::TextCommand& c);
    void execute(HDC dc, const rt::BorderCommand& c);

    PictureCache& pictures_;
    FontCache& fonts_;
};

}  // namespace rt::win32

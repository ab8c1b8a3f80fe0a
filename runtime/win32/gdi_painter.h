// Draws a form as it stands into a GDI device context (the window's memory bitmap, or
// a test's). Each container's children are drawn from the bottom of its stacking order
// up, clipped to its inner area; edges, borders and greyed text as the system draws them.
#pragma once

#include <windows.h>

#include "runtime/pixel_geometry.h"

namespace rt {
class Form;
class Container;
class Image;
class Label;
class PictureBox;
}  // namespace rt

namespace rt::win32 {

class PictureCache;
class FontCache;

class GdiPainter {
public:
    GdiPainter(PictureCache& pictures, FontCache& fonts) : pictures_(pictures), fonts_(fonts) {}

    // Draws the whole form with its top-left corner at the context's origin.
    void paint(HDC dc, const rt::Form& form);

private:
    // (originX, originY): the container's inner top-left in form twips.
    void paintChildren(HDC dc, const rt::Container& box, float originX, float originY,
                       const PixelRect& clip);
    void paintBox(HDC dc, const rt::PictureBox& box, const PixelRect& outer, float originX,
                  float originY, const PixelRect& clip);
    void paintImage(HDC dc, const rt::Image& image, const PixelRect& outer, const PixelRect& clip);
    void paintLabel(HDC dc, const rt::Label& label, const PixelRect& outer, const PixelRect& clip);

    PictureCache& pictures_;
    FontCache& fonts_;
};

}  // namespace rt::win32

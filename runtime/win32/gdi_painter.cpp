// Drawing a form with GDI: fills, pictures, edges, borders and label text.
#include "runtime/win32/gdi_painter.h"

#include <string>

#include "runtime/form.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/wide_text.h"

namespace rt::win32 {
namespace {

RECT rectOf(const PixelRect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

COLORREF colorRef(Color c) { return RGB(c.r, c.g, c.b); }

// Limits drawing to `clip`; false when nothing can show there.
bool clipTo(HDC dc, const PixelRect& clip) {
    if (clip.empty()) return false;
    HRGN region = CreateRectRgn(clip.x, clip.y, clip.right(), clip.bottom());
    SelectClipRgn(dc, region);
    DeleteObject(region);
    return true;
}

void fill(HDC dc, const PixelRect& r, COLORREF color) {
    if (r.empty()) return;
    const RECT rect = rectOf(r);
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void drawBorder(HDC dc, const PixelRect& outer, Border border) {
    if (outer.empty()) return;
    RECT rect = rectOf(outer);
    switch (border) {
        case Border::None:
            return;
        case Border::Single:
            FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
            return;
        case Border::Sunken:
            DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
            return;
    }
}

// At its own pixel size, with its top-left corner at (x, y). An icon's transparent
// pixels carry zero alpha, so the mask lets the background show.
void drawPicture(HDC dc, const DecodedPicture& picture, int x, int y) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture.bitmap());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const int w = picture.width(), h = picture.height();
    AlphaBlend(dc, x, y, w, h, source, 0, 0, w, h, blend);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace

void GdiPainter::paint(HDC dc, const rt::Form& form) {
    const int saved = SaveDC(dc);
    const PixelRect window = pixelRect(0, 0, form.Width, form.Height);
    SelectClipRgn(dc, nullptr);
    fill(dc, window, GetSysColor(COLOR_BTNFACE));
    paintChildren(dc, form, 0, 0, window);
    RestoreDC(dc, saved);
    GdiFlush();
}

void GdiPainter::paintChildren(HDC dc, const rt::Container& box, float originX, float originY,
                               const PixelRect& clip) {
    const auto& children = box.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control& c = **it;
        if (!c.Visible) continue;
        const PixelRect outer = pixelRect(originX + c.Left, originY + c.Top, c.Width, c.Height);
        if (intersect(outer, clip).empty()) continue;
        switch (c.kind()) {
            case ControlKind::PictureBox:
                paintBox(dc, static_cast<const PictureBox&>(c), outer, originX, originY, clip);
                break;
            case ControlKind::Image:
                paintImage(dc, static_cast<const Image&>(c), outer, clip);
                break;
            case ControlKind::Label:
                paintLabel(dc, static_cast<const Label&>(c), outer, clip);
                break;
        }
    }
}

void GdiPainter::paintBox(HDC dc, const rt::PictureBox& box, const PixelRect& outer, float originX,
                          float originY, const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(box.BorderStyle));
    const PixelRect innerClip = intersect(inner, clip);
    if (clipTo(dc, innerClip)) {
        fill(dc, inner, colorRef(box.BackColor));
        // The picture keeps its own pixel size from the inner corner, never scaled.
        if (const DecodedPicture* picture = pictures_.get(box.Picture)) {
            drawPicture(dc, *picture, inner.x, inner.y);
        }
    }
    if (clipTo(dc, intersect(outer, clip))) drawBorder(dc, outer, box.BorderStyle);
    if (innerClip.empty()) return;
    const float inset = box.innerOffset();
    paintChildren(dc, box, originX + box.Left + inset, originY + box.Top + inset, innerClip);
}

void GdiPainter::paintImage(HDC dc, const rt::Image& image, const PixelRect& outer,
                            const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(image.BorderStyle));
    const DecodedPicture* picture = image.Stretch
                                        ? pictures_.scaled(image.Picture, inner.w, inner.h)
                                        : pictures_.get(image.Picture);
    if (picture && clipTo(dc, intersect(inner, clip))) {
        drawPicture(dc, *picture, inner.x, inner.y);
    }
    if (clipTo(dc, intersect(outer, clip))) drawBorder(dc, outer, image.BorderStyle);
}

void GdiPainter::paintLabel(HDC dc, const rt::Label& label, const PixelRect& outer,
                            const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(label.BorderStyle));
    if (!label.Caption.empty() && clipTo(dc, intersect(inner, clip))) {
        const std::wstring text = widen(label.Caption);
        const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_TOP |
                            (label.Alignment == Alignment::Center ? DT_CENTER : DT_LEFT);
        HFONT font = fonts_.get(label.Font);
        HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
        SetBkMode(dc, TRANSPARENT);
        auto draw = [&](int offset, COLORREF color) {
            RECT rect = rectOf(inner);
            OffsetRect(&rect, offset, offset);
            SetTextColor(dc, color);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
        };
        if (label.Enabled) {
            draw(0, colorRef(label.ForeColor));
        } else {
            // Greyed the classic way: a highlight copy one pixel down and right, the
            // shadow-grey text over it.
            draw(1, GetSysColor(COLOR_3DHILIGHT));
            draw(0, GetSysColor(COLOR_3DSHADOW));
        }
        if (previous) SelectObject(dc, previous);
    }
    if (clipTo(dc, intersect(outer, clip))) drawBorder(dc, outer, label.BorderStyle);
}

}  // namespace rt::win32

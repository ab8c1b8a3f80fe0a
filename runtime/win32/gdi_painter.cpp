// Drawing commands with GDI: fills, pictures, edges, borders and label text.
#include "runtime/win32/gdi_painter.h"

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text_layout.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/wide_text.h"

namespace rt::win32 {
namespace {

RECT rectOf(const PixelRect& r) { return {r.x, r.y, r.right(), r.bottom()}; }

// The model numbers the system colours as Windows does.
static_assert(int(SystemColorIndex::Window) == COLOR_WINDOW);
static_assert(int(SystemColorIndex::WindowFrame) == COLOR_WINDOWFRAME);
static_assert(int(SystemColorIndex::WindowText) == COLOR_WINDOWTEXT);
static_assert(int(SystemColorIndex::ButtonFace) == COLOR_3DFACE);
static_assert(int(SystemColorIndex::ButtonShadow) == COLOR_3DSHADOW);
static_assert(int(SystemColorIndex::ButtonText) == COLOR_BTNTEXT);
static_assert(int(SystemColorIndex::Highlight) == COLOR_3DHILIGHT);
static_assert(int(SystemColorIndex::DarkShadow) == COLOR_3DDKSHADOW);

int indexOf(Color c) { return static_cast<int>(c.system); }

// A colour that names a system colour is the system's as it is now.
COLORREF colorRef(Color c) {
    if (c.system != SystemColorIndex::None) return GetSysColor(indexOf(c));
    return RGB(c.r, c.g, c.b);
}

// At its own pixel size, with its top-left corner at (x, y). An icon's transparent
// pixels carry zero alpha, so the mask lets the background show.
void drawPicture(HDC dc, const DecodedPicture& picture, int x, int y) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture.bitmap());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const int w = picture.width(), h = picture.height();
    // gdi32's own, which msimg32's AlphaBlend only forwards to.
    GdiAlphaBlend(dc, x, y, w, h, source, 0, 0, w, h, blend);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace

void GdiPainter::draw(HDC dc, const rt::DrawList& list, std::span<const rt::PixelRect> damage) {
    const int saved = SaveDC(dc);
    rt::forEachDamagedPart(list, damage, [&](std::size_t i, const PixelRect& clip) {
        HRGN region = CreateRectRgn(clip.x, clip.y, clip.right(), clip.bottom());
        SelectClipRgn(dc, region);
        DeleteObject(region);
        std::visit([this, dc](const auto& c) { execute(dc, c); }, list[i]);
    });
    RestoreDC(dc, saved);
    GdiFlush();
}

void GdiPainter::execute(HDC dc, const rt::FillCommand& c) {
    const RECT rect = rectOf(c.rect);
    SetDCBrushColor(dc, colorRef(c.color));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiPainter::execute(HDC dc, const rt::PictureCommand& c) {
    const DecodedPicture* natural = pictures_.get(c.picture);
    if (!natural) return;
    const DecodedPicture* picture = pictures_.scaled(
        c.picture, pictureSizes(c, {natural->width(), natural->height()}), c.filter);
    if (picture) drawPicture(dc, *picture, c.rect.x, c.rect.y);
}

void GdiPainter::execute(HDC dc, const rt::TextCommand& c) {
    HFONT font = fonts_.get(c.font, c.sizePixels);
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto measure = [dc](std::string_view text) {
        const std::wstring wide = widen(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    const std::vector<rt::PlacedLine> lines =
        rt::layOutText(c.text, c.rect.w, c.alignment, metrics.tmHeight, measure);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    for (const rt::TextPass& pass : rt::textPasses(c)) {
        RECT rect = rectOf(c.rect);
        OffsetRect(&rect, pass.offset, pass.offset);
        SetTextColor(dc, colorRef(pass.color));
        for (const rt::PlacedLine& line : lines) {
            const std::wstring text = widen(line.text);
            // Cut at the label, as each pass of the text is.
            ExtTextOutW(dc, rect.left + line.x, rect.top + line.y, ETO_CLIPPED, &rect,
                        text.c_str(), static_cast<UINT>(text.size()), nullptr);
        }
    }
    if (previous) SelectObject(dc, previous);
}

void GdiPainter::execute(HDC dc, const rt::BorderCommand& c) {
    RECT rect = rectOf(c.rect);
    if (c.linePixels > 1) {
        // The system draws one-pixel lines only; wider ones are filled in its colours,
        // laid out as DrawEdge lays out its one-pixel lines.
        for (const rt::BorderFill& f : rt::borderFills(c)) {
            const RECT r = rectOf(f.rect);
            FillRect(dc, &r, GetSysColorBrush(indexOf(f.color)));
        }
        return;
    }
    switch (c.style) {
        case Border::None:
            return;
        case Border::Single:
            FrameRect(dc, &rect, GetSysColorBrush(indexOf(SystemColor::WindowFrame)));
            return;
        case Border::Sunken:
            DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
            return;
    }
}

}  // namespace rt::win32

// The web host: the draw list executed on the page's canvas, the window placed in the
// page.
#include "runtime/web/web_host.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/font_substitutes.h"
#include "runtime/text_layout.h"
#include "runtime/web/page_imports.h"

namespace rt::web {
namespace {

// Empty rectangles never reach the page; fill commands and the pieces of a border both pass
// through here.
void fill(const PixelRect& r, Color c) {
    if (!r.empty()) page_fill(r.x, r.y, r.w, r.h, c.r, c.g, c.b);
}

// What page_picture_size answers while the picture's file is still on its way.
constexpr int PictureComing = -1;

// Width and height come back in one int, width in the upper 16 bits: 32 x 16 is 32 * 65536 + 16 =
// 2097168. PictureComing has to be ruled out before unpacking, since -1 would split into a width
// of -1 and a height of 65535.
int packedSize(const Picture& p) { return page_picture_size(p.name().data(), p.name().size()); }

void execute(const FillCommand& c) { fill(c.rect, c.color); }

void execute(const PictureCommand& c) {
    const std::string& name = c.picture.name();
    const bool smooth = c.filter == PictureFilter::Smooth;
    const int packed = packedSize(c.picture);
    if (packed == PictureComing) {
        // Nothing to draw yet: told so, the page draws the window again once it has come.
        page_picture(name.data(), name.size(), c.rect.x, c.rect.y, 0, 0, 0, 0, smooth);
        return;
    }
    const PictureSizes sizes = pictureSizes(c, {packed >> 16, packed & 0xFFFF});
    // A call with every size 0 tells the page that the picture is still awaited, so a picture with
    // nothing to draw ends here instead.
    if (sizes.drawn.w <= 0 || sizes.drawn.h <= 0) return;
    page_picture(name.data(), name.size(), c.rect.x, c.rect.y, sizes.fitted.w, sizes.fitted.h,
                 sizes.drawn.w, sizes.drawn.h, smooth);
}

// Drawing and checkText both choose through here, so a text that passes the check is drawn in a
// family chosen by the same rule. Empty when no family is found.
std::optional<std::string> servedFamily(const Font& font, std::string_view text) {
    return chooseFamily(font, text, [](const std::string& family, bool bold, std::string_view t) {
        return page_face_covers(family.data(), family.size(), bold, t.data(), t.size()) != 0;
    });
}

void execute(const TextCommand& c) {
    const std::optional<std::string> family = servedFamily(c.font, c.text);
    if (!family) {
        page_text_missing(c.text.data(), c.text.size());
        return;
    }
    // Besides giving the line height, this selects the face that page_text_width and
    // page_text_line then use, so it must come before the layout and the drawing.
    const int lineHeight = page_text_face(family->data(), family->size(), c.font.bold, c.sizePixels);
    if (lineHeight <= 0) return;
    const auto measure = [](std::string_view text) {
        return page_text_width(text.data(), text.size());
    };
    const std::vector<PlacedLine> lines =
        layOutText(c.text, c.rect.w, c.alignment, lineHeight, measure);
    // The lines are laid out once and drawn whole for each pass, shifted by the pass's offset both
    // across and down, so a later pass lies over an earlier one.
    for (const TextPass& pass : textPasses(c)) {
        for (const PlacedLine& line : lines) {
            page_text_line(line.text.data(), line.text.size(), c.rect.x + line.x + pass.offset,
                           c.rect.y + line.y + pass.offset, line.width, c.font.underline,
                           pass.color.r, pass.color.g, pass.color.b);
        }
    }
}

void execute(const BorderCommand& c) {
    for (const BorderFill& f : borderFills(c)) fill(f.rect, f.color);
}

}  // namespace

// The comparison needs the old place_, so it comes before the assignment. moved_ stays set until
// the entry points take it and tell the midend; a move to the same place leaves it alone.
void WebHost::placeAt(PixelPoint topLeft) {
    page_place(topLeft.x, topLeft.y);
    if (topLeft != place_) moved_ = true;
    place_ = topLeft;
}

void WebHost::reshape(const PixelRect& window) {
    if (window.w != size_.w || window.h != size_.h) {
        size_ = {window.w, window.h};
        page_resize(window.w, window.h);
    }
    placeAt({window.x, window.y});
}

// Only the stored numbers change: the page keeps the window where it is in CSS pixels, so nothing
// is placed and moved_ is not set. At a ratio of 1.5, (101, 40) becomes (152, 60), halves rounding
// away from zero.
void WebHost::pixelsScaled(double ratio) {
    place_ = {static_cast<int>(std::lround(place_.x * ratio)),
              static_cast<int>(std::lround(place_.y * ratio))};
}

// A picture still on its way is the page's to check when it comes: it stops the game
// and says so if the browser cannot decode it.
std::optional<Failure> WebHost::checkPicture(const Picture& p) {
    const int packed = packedSize(p);
    // A width of 0 means the decoding failed. The test for PictureComing comes first because -1 >>
    // 16 is negative and would count as a failure too.
    if (packed == PictureComing || (packed >> 16) > 0) return std::nullopt;
    return Failure{"the browser cannot decode the picture " + p.name(),
                   "open the game in a browser that shows BMP, ICO and JPEG pictures"};
}

std::optional<Failure> WebHost::checkText(const Font& font, int, const std::string& text) {
    if (servedFamily(font, text)) return std::nullopt;
    return Failure{"no font of the page has every character of \"" + text + "\" in " + font.name +
                       (font.bold ? " bold" : ""),
                   "the site's fonts/ lack it: build the site again with bash scripts/build_site.sh"};
}

void WebHost::setIcon(const Picture& icon) {
    page_set_icon(icon.name().data(), icon.name().size());
}

void WebHost::show() { page_show(); }

void WebHost::captureMouse(bool on) { page_capture(on); }

void WebHost::moveTo(PixelPoint topLeft) { placeAt(topLeft); }

void WebHost::minimise() {
    page_minimise();
    // The midend is not called from here; it learns of this when the entry point next takes the
    // flag.
    minimised_ = true;
}

void WebHost::draw(const DrawList& list, std::span<const PixelRect> damage) {
    forEachDamagedPart(list, damage, [&](std::size_t i, const PixelRect& clip) {
        page_clip(clip.x, clip.y, clip.w, clip.h);
        // The command's type picks the execute overload, so a new kind of command needs one before
        // this compiles.
        std::visit([](const auto& c) { execute(c); }, list[i]);
        page_unclip();
    });
}

}  // namespace rt::web

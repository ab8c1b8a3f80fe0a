// The painter on small forms made for each case, drawn with GDI into a memory bitmap.
#include "runtime/win32/gdi_painter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "assets/embedded_pictures.h"
#include "runtime/clock.h"
#include "runtime/form.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/memory_canvas.h"
#include "runtime/win32/picture_cache.h"
#include "support/owned_controls.h"

namespace {

using rt::Color;

// The ground colour box() gives each picture box. Pixels are compared exactly, so finding this
// value means nothing was painted over the box there.
constexpr Color Box{10, 20, 30};

Color sys(int index) {
    // COLORREF keeps red in its low byte, the reverse of the canvas pixels at() reads, so the
    // channels are taken with the system's macros.
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The system's colours changed for as long as it lives, as a user's colour scheme
// changes them, and put back after.
class SystemColours {
public:
    // Each old colour is read before SetSysColors runs, after the loop. An index given twice would
    // therefore save the original colour both times, and the destructor would still restore it.
    // The three vectors run in parallel, entry for entry.
    SystemColours(std::initializer_list<std::pair<int, COLORREF>> changes) {
        for (const auto& [index, value] : changes) {
            indexes_.push_back(index);
            saved_.push_back(GetSysColor(index));
            values_.push_back(value);
        }
        SetSysColors(static_cast<int>(indexes_.size()), indexes_.data(), values_.data());
    }
    ~SystemColours() {
        SetSysColors(static_cast<int>(indexes_.size()), indexes_.data(), saved_.data());
    }
    // A copy would put the saved colours back a second time, at the end of its own life.
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    std::vector<int> indexes_;
    std::vector<COLORREF> saved_, values_;
};

rt::Picture embedded(const char* name) {
    const assets::EmbeddedFile& file = assets::picture(name);
    return rt::Picture(name, {file.data, file.size});
}

// A 60 x 40 px form; each test adds controls, then draws.
class GdiPainterTest : public ::testing::Test {
protected:
    GdiPainterTest() {
        // Controls are measured in twips, 15 to a pixel here, so 60 px is 900. The size must agree
        // with the canvas and with the rectangle in draw().
        form.Width = 60 * 15;
        form.Height = 40 * 15;
    }
    static void place(rt::Control& c, int x, int y, int w, int h) {
        c.Left = x * 15.0f, c.Top = y * 15.0f, c.Width = w * 15.0f, c.Height = h * 15.0f;
    }
    // With no border, a child's coordinates start at the box's own corner. A test that wants a
    // border sets one afterwards, which moves the inside by the border's width.
    rt::PictureBox& box(rt::Container& in, int x, int y, int w, int h) {
        auto& b = owned.create<rt::PictureBox>(in, "box");
        place(b, x, y, w, h);
        b.BackColor = Box;
        b.BorderStyle = rt::Border::None;
        return b;
    }
    rt::Image& image(rt::Container& in, int x, int y, int w, int h) {
        auto& i = owned.create<rt::Image>(in, "image");
        place(i, x, y, w, h);
        return i;
    }
    // The draw list is made anew at each call, so properties changed since the last draw take
    // effect. The canvas is not cleared in between: what an earlier draw left must be painted
    // over.
    void draw() {
        const rt::PixelRect whole{0, 0, 60, 40};
        painter.draw(canvas.dc(), rt::drawList(form), std::span(&whole, 1));
    }
    Color at(int x, int y) const {
        // The pixel is 0xRRGGBB below its top byte, which is dropped, so alpha plays no part in
        // comparisons.
        const std::uint32_t p = canvas.pixel(x, y);
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
    // x1 and y1 are excluded: a control at 5 that is 20 wide is counted from 5 to 25.
    int count(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) == c;
        return n;
    }

    // The order of these members matters: clock comes before form, decoder before pictures, and
    // both caches before painter, as each is handed to the later one. Destruction runs the other
    // way.
    rt::ManualClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    rt::win32::PictureDecoder decoder;
    rt::win32::PictureCache pictures{decoder};
    rt::win32::FontCache fonts;
    rt::win32::GdiPainter painter{pictures, fonts};
    rt::win32::MemoryCanvas canvas{60, 40};
};

TEST_F(GdiPainterTest, ASunkenEdgeIsTheSystemsTwoPixelEdge) {
    // The cell covers columns 10 to 29 and rows 5 to 24, so (10, 5) and (29, 24) lie on the outer
    // ring of the edge, and (11, 6) and (28, 23) on the inner one.
    auto& cell = image(form, 10, 5, 20, 20);
    cell.BorderStyle = rt::Border::Sunken;
    draw();
    EXPECT_EQ(at(10, 5), sys(COLOR_3DSHADOW));
    EXPECT_EQ(at(11, 6), sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(at(29, 24), sys(COLOR_3DHILIGHT));
    EXPECT_EQ(at(28, 23), sys(COLOR_3DLIGHT));
    EXPECT_EQ(at(15, 15), sys(COLOR_BTNFACE));  // nothing inside an empty image
}

TEST_F(GdiPainterTest, AMarkFillsTheCellInsideItsBorderWithTheBoxShowingThroughItsCorners) {
    auto& b = box(form, 0, 0, 60, 40);
    // Two pixels of edge on each side leave 32 x 32 of the 36, the icon's own size. The picture
    // therefore starts at (12, 4) and needs no stretching.
    auto& cell = image(b, 10, 2, 36, 36);
    cell.BorderStyle = rt::Border::Sunken;
    cell.Picture = embedded("player.ico");
    draw();
    EXPECT_EQ(at(12, 4), Box);  // the ball's transparent corner
    const Color middle = at(12 + 16, 4 + 16);
    EXPECT_GT(middle.r, 150);
    EXPECT_GT(middle.g, 150);
    EXPECT_LT(middle.b, 170);
    EXPECT_EQ(at(11, 3), sys(COLOR_3DDKSHADOW));  // the border stays on top
}

TEST_F(GdiPainterTest, APictureBoxsPictureIsUnscaledAndItsChildrenAreClipped) {
    auto& b = box(form, 5, 5, 20, 20);
    // The one-pixel border puts the inside of the box at (6, 6), the origin for both the bitmap
    // and the child.
    b.BorderStyle = rt::Border::Single;
    b.Picture = embedded("close.bmp");
    auto& spill = image(b, 10, 10, 40, 40);  // reaches past the box
    spill.BorderStyle = rt::Border::Single;
    draw();
    EXPECT_EQ(at(5, 5), sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(at(6 + 3, 6 + 1), (Color{0, 255, 0}));
    EXPECT_EQ(at(6 + 11, 6), Box);  // right of the 11 px bitmap: the box's colour
    // The child's corner at 10,10 falls on (16, 16). Its 40 px would reach column 55, while the
    // box ends at 24, so without clipping its frame would show in the area counted next.
    EXPECT_EQ(at(6 + 10, 6 + 10), sys(COLOR_WINDOWFRAME));  // the child's border inside
    EXPECT_EQ(count(25, 0, 60, 40, sys(COLOR_WINDOWFRAME)), 0) << "drawn outside the box";
}

TEST_F(GdiPainterTest, AStretchedPictureFillsItsControlOnly) {
    auto& b = box(form, 0, 0, 60, 40);
    auto& icon = image(b, 3, 2, 14, 14);
    icon.Picture = embedded("face0.ico");
    icon.Stretch = true;
    draw();
    // Where the blue lands depends on the scaling, so a number of pixels is asked for and not a
    // place.
    EXPECT_GT(count(3, 2, 17, 16, Color{0, 0, 255}), 10);
    // The icon ends at column 16 and row 15. That leaves 43 full columns to its right and, below
    // it, 17 columns of 24 rows, which must all still be box.
    EXPECT_EQ(count(17, 0, 60, 40, Box), 43 * 40) << "drawn outside 14 x 14";
    EXPECT_EQ(count(0, 16, 17, 40, Box), 17 * 24);
}

TEST_F(GdiPainterTest, LabelsAreClippedToTheirRectangleAndGreyedWhenDisabled) {
    auto& b = box(form, 0, 0, 60, 40);
    auto& label = owned.create<rt::Label>(b, "label");
    place(label, 5, 5, 20, 14);
    // Far too long for 20 px, so that there is text to clip.
    label.Caption = "Следите за обновлениями";
    label.Font = rt::Font{"Tahoma", 9, true, false};
    label.ForeColor = {255, 255, 0};
    draw();
    const Color yellow{255, 255, 0};
    EXPECT_GT(count(5, 5, 25, 19, yellow), 5);
    // Equal counts over the whole canvas and over the label mean no yellow lies outside it.
    EXPECT_EQ(count(0, 0, 60, 40, yellow), count(5, 5, 25, 19, yellow)) << "text spilled";

    label.Enabled = false;
    draw();
    EXPECT_EQ(count(0, 0, 60, 40, yellow), 0);
    EXPECT_GT(count(5, 5, 25, 19, sys(COLOR_3DSHADOW)), 5);
    // The highlight is looked for one pixel right of and below the shadow text, as greyed text is
    // drawn twice with that offset.
    EXPECT_GT(count(6, 6, 26, 20, sys(COLOR_3DHILIGHT)), 5);
}

// The form's face, a box's window colour and a label's window text are the system's
// colours by name: drawn as the system has them at the time, while a colour of the
// control's own stays itself.
TEST_F(GdiPainterTest, ColoursThatNameSystemColoursAreTheSystemsAsItHasThemNow) {
    // The box takes the left half only, leaving the form's face visible at (45, 20).
    auto& b = box(form, 0, 0, 30, 40);
    b.BackColor = rt::SystemColor::Window;
    auto label = [&](int y, Color color) -> rt::Label& {
        auto& l = owned.create<rt::Label>(b, "label");
        place(l, 2, y, 26, 16);
        l.Caption = "Комп";
        l.Font = rt::Font{"Tahoma", 10, true, false};
        l.ForeColor = color;
        return l;
    };
    label(2, rt::SystemColor::WindowText);
    label(20, Color{0, 0, 0});
    const Color window{20, 200, 40}, text{210, 0, 0}, face{0, 0, 160};
    // The scheme changes after the controls have their colours, so a system colour resolved on
    // assignment would fail here. It must stay alive until the drawing is done.
    const SystemColours scheme{{COLOR_WINDOW, RGB(window.r, window.g, window.b)},
                               {COLOR_WINDOWTEXT, RGB(text.r, text.g, text.b)},
                               {COLOR_3DFACE, RGB(face.r, face.g, face.b)}};
    draw();
    EXPECT_EQ(at(45, 20), face) << "the form";
    EXPECT_EQ(at(1, 1), window) << "the box";
    EXPECT_GT(count(2, 2, 28, 18, text), 5) << "the label in window text";
    EXPECT_EQ(count(2, 20, 28, 36, text), 0) << "the label in its own black";
    EXPECT_GT(count(2, 20, 28, 36, Color{0, 0, 0}), 5);
}

}  // namespace

// The GDI painter on what only it does: the system's colours as the system has them
// now. What every painter draws is in the painter scenes (gdi_painter_scenes_test.cpp).
#include "runtime/win32/gdi_painter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/win32/font_cache.h"
#include "runtime/win32/memory_canvas.h"
#include "runtime/win32/picture_cache.h"
#include "support/scene_form.h"

namespace {

using rt::Color;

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

// A 60 x 40 px form; each test adds controls, then draws.
class GdiPainterTest : public ::testing::Test, protected testsupport::SceneForm {
protected:
    GdiPainterTest() : SceneForm(60, 40) {}
    void draw() {
        const rt::PixelRect whole{0, 0, 60, 40};
        painter.draw(canvas.dc(), list(1), std::span(&whole, 1));
    }
    Color at(int x, int y) const {
        const std::uint32_t p = canvas.pixel(x, y);
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
    int count(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) == c;
        return n;
    }

    rt::win32::PictureCache pictures;
    rt::win32::FontCache fonts;
    rt::win32::GdiPainter painter{pictures, fonts};
    rt::win32::MemoryCanvas canvas{60, 40};
};

// The form's face, a box's window colour and a label's window text are the system's
// colours by name: drawn as the system has them at the time, while a colour of the
// control's own stays itself.
TEST_F(GdiPainterTest, ColoursThatNameSystemColoursAreTheSystemsAsItHasThemNow) {
    auto& b = box(form, 0, 0, 30, 40, rt::Border::None, rt::SystemColor::Window);
    const rt::Font tahoma{"Tahoma", 10, true, false};
    label(b, 2, 2, 26, 16, "Комп", tahoma).ForeColor = rt::SystemColor::WindowText;
    label(b, 2, 20, 26, 16, "Комп", tahoma).ForeColor = Color{0, 0, 0};
    const Color window{20, 200, 40}, text{210, 0, 0}, face{0, 0, 160};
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

// The painter on small forms made for each case, drawn into a plain surface.
#include <gtest/gtest.h>

#include <memory>

#include "canvas_helpers.h"
#include "runtime/form.h"
#include "support/scene_form.h"

namespace {

using rt::Color;
using rt::PixelRect;
using testing_canvas::inkBox;
using testing_canvas::near;
using testing_canvas::Rgba;
using testsupport::BoxBack;

constexpr Color Black{0, 0, 0};
// Has to match the size given to SceneForm in the fixture's constructor.
constexpr PixelRect WholeForm{0, 0, 60, 40};

// The labels' yellow, as the font's antialiasing leaves it.
bool labelInk(Color c) { return c.r > 200 && c.g > 200 && c.b < 60; }

// A 60 x 40 px form; each test adds controls, then draws.
class PainterTest : public ::testing::Test, protected testsupport::SceneForm {
protected:
    PainterTest() : SceneForm(60, 40) {}
    rt::Picture picture(int w, int h, std::function<Rgba(int, int)> at) {
        // Each picture's bytes have their own heap block, so they stay at the same address when
        // pictureBytes grows, and they last as long as the fixture.
        pictureBytes.push_back(
            std::make_unique<std::vector<unsigned char>>(testing_canvas::png(w, h, at)));
        return rt::Picture("test.png", *pictureBytes.back());
    }
    static Rgba solid(Color c) { return {c.r, c.g, c.b}; }
    // The first call makes and opens the canvas and later ones paint on the same one. A test has
    // to call this before at() or before using canvas, which is null until then.
    rt::sdl_raster::OffscreenCanvas& draw() {
        if (!canvas) {
            canvas = std::make_unique<rt::sdl_raster::OffscreenCanvas>(form);
            auto failed = canvas->open();
            EXPECT_FALSE(failed) << failed->what;
        }
        canvas->paint();
        return *canvas;
    }
    Color at(int x, int y) { return canvas->pixel(x, y); }
    // A label on a borderless box that covers the form.
    rt::Label& labelOnBox(int x, int y, int w, int h, const char* caption) {
        return label(box(form, 0, 0, 60, 40, rt::Border::None), x, y, w, h, caption);
    }

    std::vector<std::unique_ptr<std::vector<unsigned char>>> pictureBytes;
    // Declared last, so it is destroyed before the picture bytes and before the form in the base
    // class that it was made from.
    std::unique_ptr<rt::sdl_raster::OffscreenCanvas> canvas;
};

// The box covers 1 to 10 and its border takes one pixel on each side, leaving 8 x 8 from 2 to 9.
// The picture's pixel 0, 0 lands at 2, 2 and its last four rows and columns are cut off.
TEST_F(PainterTest, ABoxShowsItsPictureUnscaledFromTheInnerCornerInsideItsBorder) {
    auto& b = box(form, 1, 1, 10, 10, rt::Border::Single);
    b.Picture = picture(12, 12, [](int x, int y) {
        return Rgba{uint8_t(x * 20), uint8_t(y * 20), 100};
    });
    draw();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(at(i, 1), Black) << i;   // top border
        EXPECT_EQ(at(i, 10), Black) << i;  // bottom border
        EXPECT_EQ(at(1, i), Black) << i;
        EXPECT_EQ(at(10, i), Black) << i;
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(at(2 + x, 2 + y), (Color{uint8_t(x * 20), uint8_t(y * 20), 100}))
                << x << "," << y;
    }
    EXPECT_EQ(at(11, 5), rt::SystemColor::ButtonFace.rgb()) << "cut off at the box's edge";
}

// The 5 x 5 picture ends at column 4, so column 5 is the first to show the back colour.
TEST_F(PainterTest, WhereNoPictureCoversABoxItsBackColourShows) {
    auto& b = box(form, 0, 0, 20, 20, rt::Border::None);
    b.Picture = picture(5, 5, [](int, int) { return solid({200, 0, 0}); });
    draw();
    EXPECT_EQ(at(4, 4), (Color{200, 0, 0}));
    EXPECT_EQ(at(5, 4), BoxBack);
    EXPECT_EQ(at(19, 19), BoxBack);
}

// The images cover 0 to 5 and 3 to 8. Pixel 4, 4 lies in both and shows the first one's green; 7,
// 7 lies only in the second.
TEST_F(PainterTest, TheControlListedFirstIsDrawnOnTop) {
    auto& b = box(form, 0, 0, 30, 30, rt::Border::None);
    auto& top = image(b, 0, 0, 6, 6);
    auto& under = image(b, 3, 3, 6, 6);
    top.Picture = picture(6, 6, [](int, int) { return solid({0, 200, 0}); });
    under.Picture = picture(6, 6, [](int, int) { return solid({0, 0, 200}); });
    draw();
    EXPECT_EQ(at(4, 4), (Color{0, 200, 0}));
    EXPECT_EQ(at(7, 7), (Color{0, 0, 200}));
}

TEST_F(PainterTest, ChildrenAreCutAtTheBoxsInnerArea) {
    auto& b = box(form, 5, 5, 10, 10, rt::Border::Single);  // inner area 6..13
    // Measured from the inner corner at 6, 6, the child runs from x 3 to 32 and from y 10 to 12,
    // so it passes the box on both sides and row 10 crosses it.
    auto& child = image(b, -3, 4, 30, 3);
    child.Stretch = true;
    child.Picture = picture(1, 1, [](int, int) { return solid({0, 200, 0}); });
    draw();
    EXPECT_EQ(at(5, 10), Black) << "over the border";
    EXPECT_EQ(at(6, 10), (Color{0, 200, 0}));
    EXPECT_EQ(at(13, 10), (Color{0, 200, 0}));
    EXPECT_EQ(at(14, 10), Black);
    EXPECT_EQ(at(15, 10), rt::SystemColor::ButtonFace.rgb()) << "outside the box";
}

TEST_F(PainterTest, NaturalPicturesKeepTheirSizeStretchedOnesFillTheInnerArea) {
    auto& b = box(form, 0, 0, 40, 40, rt::Border::None);
    // Each of the four pixels has its own colour: black and red above, green and yellow below.
    const auto quarters = [](int x, int y) {
        return Rgba{uint8_t(x ? 255 : 0), uint8_t(y ? 255 : 0), 0};
    };
    auto& natural = image(b, 0, 0, 6, 6);
    natural.Picture = picture(2, 2, quarters);
    // The inner area is 11 to 14 across and 1 to 4 down, so each source pixel becomes 2 x 2.
    // Column 12 still shows the left one and column 13 the right one.
    auto& stretched = image(b, 10, 0, 6, 6);
    stretched.BorderStyle = rt::Border::Single;  // inner area 4 x 4
    stretched.Stretch = true;
    stretched.Picture = natural.Picture;
    draw();
    EXPECT_EQ(at(1, 1), (Color{255, 255, 0}));
    EXPECT_EQ(at(2, 2), BoxBack);
    EXPECT_EQ(at(11, 1), (Color{0, 0, 0}));
    EXPECT_EQ(at(12, 2), (Color{0, 0, 0}));
    EXPECT_EQ(at(13, 1), (Color{255, 0, 0}));
    EXPECT_EQ(at(11, 4), (Color{0, 255, 0}));
    EXPECT_EQ(at(14, 4), (Color{255, 255, 0}));
    EXPECT_EQ(at(15, 5), Black) << "the border";
}

TEST_F(PainterTest, TransparentPixelsShowWhatIsBeneath) {
    auto& b = box(form, 0, 0, 20, 20, rt::Border::None);
    auto& i = image(b, 2, 2, 4, 4);
    // The two left columns are transparent. With the image at x 2, column 3 shows the box and
    // column 4 is the first red one.
    i.Picture = picture(4, 4, [](int x, int) { return Rgba{255, 0, 0, uint8_t(x < 2 ? 0 : 255)}; });
    draw();
    EXPECT_EQ(at(3, 3), BoxBack);
    EXPECT_EQ(at(4, 3), (Color{255, 0, 0}));
}

// The picture is larger than the box, yet the back colour still has to be painted beneath it, or
// the two transparent columns would show something else.
TEST_F(PainterTest, ABoxsBackColourShowsThroughTheTransparentPixelsOfAPictureThatCoversIt) {
    auto& b = box(form, 0, 0, 10, 10, rt::Border::None);
    b.Picture = picture(12, 12, [](int x, int) {
        return Rgba{255, 0, 0, uint8_t(x < 2 ? 0 : 255)};
    });
    draw();
    EXPECT_EQ(at(1, 5), BoxBack);
    EXPECT_EQ(at(2, 5), (Color{255, 0, 0}));
}

// Both boxes have a border, so the inner images start at 3, 3 and 33, 3. Those are corners of the
// images' own borders and would be black if drawn. The image in the hidden box is not hidden
// itself.
TEST_F(PainterTest, HiddenControlsAndEverythingInAHiddenBoxAreNotDrawn) {
    auto& b = box(form, 0, 0, 20, 20, rt::Border::Single);
    auto& hidden = image(b, 2, 2, 4, 4);
    hidden.BorderStyle = rt::Border::Single;
    hidden.Visible = false;
    auto& hiddenBox = box(form, 30, 0, 20, 20, rt::Border::Single);
    hiddenBox.Visible = false;
    auto& inside = image(hiddenBox, 2, 2, 4, 4);
    inside.BorderStyle = rt::Border::Single;
    draw();
    EXPECT_EQ(at(3, 3), BoxBack);
    EXPECT_EQ(at(33, 3), rt::SystemColor::ButtonFace.rgb());
}

// The left, top and width given to the box give way to 0, 0 and the form's 60 px, while its height
// of 5 stays, so 59, 4 is its bottom right corner. Drawing also leaves the new width in the
// control.
TEST_F(PainterTest, ADockedBoxIsDrawnAtTheTopAtTheFormsWidth) {
    auto& b = box(form, 7, 9, 10, 5, rt::Border::Single);
    b.DockTop = true;
    draw();
    EXPECT_EQ(at(0, 0), Black);
    EXPECT_EQ(at(59, 4), Black);
    EXPECT_EQ(at(30, 2), BoxBack);
    EXPECT_EQ(b.Width, form.Width) << "the model's mouse routing sees the same place";
}

// The label covers x 2 to 9 and y 2 to 15. Since right() is one past the last column, 10 is the
// most it may be.
TEST_F(PainterTest, LabelsAreTransparentColouredAndCutAtTheirRectangle) {
    labelOnBox(2, 2, 8, 14, "ШШШ");  // wider than the label
    draw();
    const auto ink = inkBox(*canvas, WholeForm, labelInk);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->x, 2);
    EXPECT_LE(ink->right(), 10) << *ink;
    EXPECT_EQ(at(1, 8), BoxBack);
    EXPECT_EQ(at(9, 15), BoxBack) << "no background behind the text";
}

// Adding the left and right edges gives twice the centre without halves, 60 for a form 60 px wide,
// so the tolerance of 3 allows 1.5 px. The looser colour test also takes in the paler edge pixels
// of the thin letter.
TEST_F(PainterTest, ACentredLabelCentresEachLine) {
    labelOnBox(0, 0, 60, 40, "I").Alignment = rt::Alignment::Center;
    draw();
    const auto ink = inkBox(*canvas, WholeForm, [](Color c) { return c.r > 100 && c.b < 60; });
    ASSERT_TRUE(ink);
    const int centreTwice = ink->x + ink->right();
    EXPECT_NEAR(centreTwice, 60, 3) << *ink;
}

// Row 14 divides the first line from the second, and ink has to start near the left edge in both
// parts.
TEST_F(PainterTest, ALongCaptionBreaksAtSpacesOntoLinesBelow) {
    labelOnBox(0, 0, 30, 40, "ШШ ШШ");
    draw();
    const auto first = inkBox(*canvas, {0, 0, 30, 14}, labelInk);
    const auto second = inkBox(*canvas, {0, 14, 30, 26}, labelInk);
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->x, 3);
    EXPECT_LT(second->x, 3) << "the second word starts its own line at the left";
}

// The text is drawn twice, in white one pixel further right and down and in grey, so the white box
// ends one pixel beyond the grey one on both sides. None of the label's own yellow may remain.
TEST_F(PainterTest, ADisabledLabelIsEmbossedNotInItsColour) {
    labelOnBox(2, 2, 50, 20, "Ш").Enabled = false;
    draw();
    const auto grey =
        inkBox(*canvas, WholeForm, [](Color c) { return near(c, {128, 128, 128}, 2); });
    const auto white =
        inkBox(*canvas, WholeForm, [](Color c) { return near(c, {255, 255, 255}, 2); });
    ASSERT_TRUE(grey && white);
    // The highlight copy shows along the bottom and right of the grey one.
    EXPECT_EQ(white->right(), grey->right() + 1);
    EXPECT_EQ(white->bottom(), grey->bottom() + 1);
    EXPECT_EQ(testing_canvas::count(*canvas, WholeForm, labelInk), 0);
}

// The sunken border is two pixels thick. The label spans x 5 to 44, so its text has to lie from 7
// to 42, which makes right() at most 43.
TEST_F(PainterTest, ALabelsBorderEnclosesItsText) {
    labelOnBox(5, 5, 40, 16, "ШШШШШШШШ").BorderStyle = rt::Border::Sunken;
    draw();
    EXPECT_EQ(at(5, 5), rt::SystemColor::ButtonShadow.rgb());
    EXPECT_EQ(at(6, 6), rt::SystemColor::DarkShadow.rgb());
    EXPECT_EQ(at(44, 20), rt::SystemColor::Highlight.rgb());
    const auto ink = inkBox(*canvas, WholeForm, labelInk);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->x, 7);
    EXPECT_LE(ink->right(), 43);
}

}  // namespace

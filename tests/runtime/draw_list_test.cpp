// The draw list: painting order, clipping, what is left out, and the damage between lists.
#include "runtime/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "runtime/form.h"
#include "support/owned_controls.h"

namespace {

using rt::PixelRect;

const unsigned char Bytes[] = {1, 2, 3};

std::string kindOf(const rt::DrawCommand& c) {
    static const char* names[] = {"fill", "picture", "text", "border"};
    return names[c.index()];
}

std::string kinds(const rt::DrawList& list) {
    std::string out;
    for (const auto& c : list) out += (out.empty() ? "" : " ") + kindOf(c);
    return out;
}

// A 100 x 80 px form: a bordered box at (10, 10) 50 x 40 holding an image that reaches
// past the box's right edge and a label under it; a label on the form beside the box.
class DrawListTest : public ::testing::Test {
public:
    DrawListTest() {
        form.Width = 100 * 15.0f, form.Height = 80 * 15.0f;
        place(box, 10, 10, 50, 40);
        box.BackColor = {1, 2, 3};
        place(image, 30, 5, 40, 10);
        image.Picture = picture;
        image.Stretch = true;
        image.BorderStyle = rt::Border::Sunken;
        place(inner, 0, 0, 20, 20);
        inner.Caption = "under";
        place(side, 70, 10, 20, 20);
        side.Caption = "side";
        side.Enabled = false;
    }
    static void place(rt::Control& c, int x, int y, int w, int h) {
        c.Left = x * 15.0f, c.Top = y * 15.0f, c.Width = w * 15.0f, c.Height = h * 15.0f;
    }
    rt::ManualClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    rt::PictureBox& box = owned.create<rt::PictureBox>(form, "box");
    rt::Label& side = owned.create<rt::Label>(form, "side");
    rt::Image& image = owned.create<rt::Image>(box, "image");
    rt::Label& inner = owned.create<rt::Label>(box, "inner");
    rt::Picture picture{"p.png", Bytes};
};

TEST_F(DrawListTest, ContainersComeFirstChildrenBottomUpEachClippedToItsContainer) {
    const rt::DrawList list = rt::drawList(form);
    // form; box fill, box border; box's children bottom up (label, then the image and
    // its edge); the side label last, as it lies under the box in stacking order.
    ASSERT_EQ(kinds(list), "fill text fill border text picture border");
    EXPECT_EQ(std::get<rt::FillCommand>(list[0]).rect, (PixelRect{0, 0, 100, 80}));
    EXPECT_TRUE(std::get<rt::FillCommand>(list[0]).color == rt::SystemColor::ButtonFace)
        << "the form's face is the system's";
    // Stacking: `side` was added after `box`, so it is below it and drawn first.
    const auto& sideText = std::get<rt::TextCommand>(list[1]);
    EXPECT_EQ(sideText.text, "side");
    EXPECT_TRUE(sideText.greyed);
    EXPECT_EQ(sideText.sizePixels, 11) << "8.25 pt";
    const auto& boxFill = std::get<rt::FillCommand>(list[2]);
    EXPECT_EQ(boxFill.rect, (PixelRect{11, 11, 48, 38})) << "inside the one-pixel border";
    EXPECT_EQ(std::get<rt::BorderCommand>(list[3]).rect, (PixelRect{10, 10, 50, 40}));
    const auto& underText = std::get<rt::TextCommand>(list[4]);
    EXPECT_EQ(underText.rect, (PixelRect{11, 11, 20, 20})) << "from the box's inner corner";
    EXPECT_TRUE(underText.color == rt::SystemColor::ButtonText)
        << "a label's text, by default the system's";
    EXPECT_TRUE(boxFill.color == (rt::Color{1, 2, 3}));
    const auto& pictureCmd = std::get<rt::PictureCommand>(list[5]);
    EXPECT_EQ(pictureCmd.rect, (PixelRect{43, 18, 36, 6})) << "inside the sunken edge";
    EXPECT_EQ(pictureCmd.clip, (PixelRect{43, 18, 16, 6})) << "cut at the box's inner edge";
    EXPECT_EQ(pictureCmd.fit, rt::PictureFit::Stretch);
    const auto& edge = std::get<rt::BorderCommand>(list[6]);
    EXPECT_EQ(edge.style, rt::Border::Sunken);
    EXPECT_EQ(edge.clip, (PixelRect{41, 16, 18, 10}));
}

// A box in the box that reaches past its container's right edge: what it holds shows
// only inside the outer box too, not only inside its own inner area.
TEST_F(DrawListTest, ABoxOverflowingItsContainerShowsItsChildrenOnlyInsideIt) {
    auto& nested = owned.create<rt::PictureBox>(box, "nested");
    place(nested, 30, 25, 40, 12);
    auto& deep = owned.create<rt::Label>(nested, "deep");
    place(deep, 10, 0, 30, 10);
    deep.Caption = "deep";
    const rt::DrawList list = rt::drawList(form);
    const auto text = std::find_if(list.begin(), list.end(), [](const rt::DrawCommand& c) {
        return c.index() == 2 && std::get<rt::TextCommand>(c).text == "deep";
    });
    ASSERT_NE(text, list.end());
    const auto& deepText = std::get<rt::TextCommand>(*text);
    EXPECT_EQ(deepText.rect, (PixelRect{52, 37, 30, 10})) << "from the nested box's inner corner";
    EXPECT_EQ(deepText.clip, (PixelRect{52, 37, 7, 10})) << "cut at the outer box's inner edge";
}

// Damage over random lists of fills, against a raster that paints both lists whole:
// the rectangles never overlap, and every pixel whose colour changed is in one.
TEST(DamageOfRandomLists, DisjointAndCoversEveryChangedPixel) {
    constexpr int W = 40, H = 30;
    std::mt19937 random(7);
    auto number = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    auto fill = [&] {
        const PixelRect r{number(-5, W), number(-5, H), number(1, 20), number(1, 15)};
        const PixelRect clip = rt::intersect(r, {number(0, 10), number(0, 10), W, H});
        const auto shade = static_cast<std::uint8_t>(number(0, 3));
        return rt::DrawCommand{rt::FillCommand{clip, r, rt::Color{shade, shade, shade}}};
    };
    auto raster = [&](const rt::DrawList& list) {
        std::vector<int> pixels(W * H, -1);
        for (const rt::DrawCommand& c : list) {
            const auto& f = std::get<rt::FillCommand>(c);
            const PixelRect area = rt::intersect(rt::bounds(c), {0, 0, W, H});
            for (int y = area.y; y < area.bottom(); ++y)
                for (int x = area.x; x < area.right(); ++x) pixels[y * W + x] = f.color.r;
        }
        return pixels;
    };
    for (int round = 0; round < 500; ++round) {
        rt::DrawList before;
        for (int n = number(0, 12); n > 0; --n) before.push_back(fill());
        rt::DrawList after = before;
        for (int edits = number(1, 4); edits > 0; --edits) {
            const int at = number(0, static_cast<int>(after.size()));
            switch (number(0, 2)) {
                case 0:
                    after.insert(after.begin() + at, fill());
                    break;
                case 1:
                    if (at < static_cast<int>(after.size())) after.erase(after.begin() + at);
                    break;
                default:
                    if (at < static_cast<int>(after.size())) after[at] = fill();
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<PixelRect> damage = rt::damage(before, after);
        for (std::size_t i = 0; i < damage.size(); ++i)
            for (std::size_t j = i + 1; j < damage.size(); ++j)
                ASSERT_TRUE(rt::intersect(damage[i], damage[j]).empty()) << i << " and " << j;
        const std::vector<int> old = raster(before), now = raster(after);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (old[y * W + x] == now[y * W + x]) continue;
                ASSERT_TRUE(std::any_of(damage.begin(), damage.end(), [&](const PixelRect& r) {
                    return !rt::intersect(r, {x, y, 1, 1}).empty();
                })) << "pixel " << x << "," << y << " changed outside the damage";
            }
    }
}

TEST_F(DrawListTest, WhatCannotShowIsLeftOut) {
    struct Case {
        const char* what;
        std::function<void(DrawListTest&)> change;
        const char* kinds;
    } cases[] = {
        {"a hidden box and all inside it", [](DrawListTest& t) { t.box.Visible = false; },
         "fill text"},
        {"an image without a picture keeps its edge",
         [](DrawListTest& t) { t.image.Picture = rt::Picture(); },
         "fill text fill border text border"},
        {"an empty caption", [](DrawListTest& t) { t.inner.Caption.clear(); },
         "fill text fill border picture border"},
        {"a control wholly outside its box", [](DrawListTest& t) { t.image.Left = 60 * 15.0f; },
         "fill text fill border text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawListTest& t = *this;
        const auto saved = std::make_tuple(box.Visible, image.Picture, inner.Caption, image.Left);
        c.change(t);
        EXPECT_EQ(kinds(rt::drawList(form)), c.kinds);
        std::tie(box.Visible, image.Picture, inner.Caption, image.Left) = saved;
    }
}

TEST_F(DrawListTest, DamageIsTheBoundsOfTheCommandsThatDiffer) {
    const rt::DrawList before = rt::drawList(form);
    EXPECT_TRUE(rt::damage(before, rt::drawList(form)).empty()) << "nothing changed";

    inner.Caption = "other";
    EXPECT_EQ(rt::damage(before, rt::drawList(form)), (std::vector<PixelRect>{{11, 11, 20, 20}}));
    inner.Caption = "under";

    // Moved: where it was and where it is, merged where they overlap.
    side.Top = 50 * 15.0f;
    EXPECT_EQ(rt::damage(before, rt::drawList(form)),
              (std::vector<PixelRect>{{70, 10, 20, 20}, {70, 50, 20, 20}}));
    side.Top = 15 * 15.0f;
    EXPECT_EQ(rt::damage(before, rt::drawList(form)), (std::vector<PixelRect>{{70, 10, 20, 25}}));
    side.Top = 10 * 15.0f;

    // Shown: only where it now draws, however long the list grows.
    box.Visible = false;
    const rt::DrawList without = rt::drawList(form);
    box.Visible = true;
    EXPECT_EQ(rt::damage(without, rt::drawList(form)), (std::vector<PixelRect>{{10, 10, 50, 40}}));
}

// The damage drawn over the old picture gives the new picture: every command of the new
// list that reaches into the damage, drawn clipped to it, over the old list's pixels.
TEST_F(DrawListTest, DrawingOnlyTheDamageGivesWhatDrawingEverythingGives) {
    // A raster of command ids: which command last drew each pixel.
    using Raster = std::vector<int>;
    auto paint = [](Raster& r, const rt::DrawList& list, std::span<const PixelRect> areas,
                    int idBase) {
        for (const PixelRect& area : areas) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const PixelRect clip = rt::intersect(rt::bounds(list[i]), area);
                for (int y = clip.y; y < clip.bottom(); ++y)
                    for (int x = clip.x; x < clip.right(); ++x) {
                        r[y * 100 + x] = idBase + static_cast<int>(i);
                    }
            }
        }
    };
    const PixelRect whole{0, 0, 100, 80};
    struct Change {
        const char* what;
        std::function<void(DrawListTest&)> apply;
    } changes[] = {
        {"caption", [](DrawListTest& t) { t.inner.Caption = "x"; }},
        {"move under another", [](DrawListTest& t) { t.side.Left = 40 * 15.0f; }},
        {"hide", [](DrawListTest& t) { t.image.Visible = false; }},
        {"grow", [](DrawListTest& t) { t.box.Width = 80 * 15.0f; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const rt::DrawList before = rt::drawList(form);
        c.apply(*this);
        const rt::DrawList after = rt::drawList(form);
        Raster full(100 * 80, -1), partial(100 * 80, -1);
        paint(full, after, std::span(&whole, 1), 0);
        paint(partial, before, std::span(&whole, 1), 1000);
        const std::vector<PixelRect> damaged = rt::damage(before, after);
        paint(partial, after, damaged, 0);
        for (int i = 0; i < 100 * 80; ++i) {
            if (partial[i] >= 1000) {
                // Left from the old list: must be a command the new list has too, on top.
                const auto& old = before[partial[i] - 1000];
                ASSERT_GE(full[i], 0);
                ASSERT_TRUE(after[full[i]] == old) << "pixel " << i % 100 << "," << i / 100;
            } else {
                ASSERT_EQ(partial[i], full[i]) << "pixel " << i % 100 << "," << i / 100;
            }
        }
    }
}

}  // namespace

namespace {

// A picture of 32 x 32 pixels, and a 14 x 14 px icon shrunk from it.
TEST(PictureSizes, NearestFitsAtNinetySixDpiAndEnlargesSmoothGoesStraightThere) {
    using rt::PictureFilter;
    using rt::PictureFit;
    using rt::PixelSize;
    struct Case {
        PictureFit fit;
        rt::PixelRect rect;
        double scale;
        PictureFilter filter;
        PixelSize fitted, drawn;
    } cases[] = {
        {PictureFit::Natural, {5, 5, 100, 100}, 1, PictureFilter::Nearest, {32, 32}, {32, 32}},
        {PictureFit::Natural, {5, 5, 100, 100}, 2, PictureFilter::Nearest, {32, 32}, {64, 64}},
        {PictureFit::Natural, {5, 5, 100, 100}, 1.5, PictureFilter::Smooth, {48, 48}, {48, 48}},
        {PictureFit::Stretch, {0, 0, 14, 14}, 1, PictureFilter::Nearest, {14, 14}, {14, 14}},
        {PictureFit::Stretch, {0, 0, 28, 28}, 2, PictureFilter::Nearest, {14, 14}, {28, 28}},
        {PictureFit::Stretch, {0, 0, 21, 21}, 1.5, PictureFilter::Smooth, {21, 21}, {21, 21}},
        {PictureFit::Stretch, {0, 0, 0, 21}, 2, PictureFilter::Nearest, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.w << " at " << c.scale);
        rt::PictureCommand command{c.rect, c.rect, {}, c.fit, c.scale, c.filter};
        const rt::PictureSizes sizes = rt::pictureSizes(command, {32, 32});
        EXPECT_EQ(sizes.fitted, c.fitted);
        EXPECT_EQ(sizes.drawn, c.drawn);
    }
}

}  // namespace

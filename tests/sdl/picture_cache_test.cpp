// Resized pictures kept by the cache: a picture growing and shrinking a few pixels at
// a time (as the about screen's face does) is drawn through textures handed on from
// size to size, and must look as a picture resized anew for each drawing does.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_helpers.h"
#include "runtime/form.h"
#include "support/owned_controls.h"

namespace {

using testing_canvas::Rgba;

// A 64 x 40 px form holding a picture stretched to a size that changes, and along the
// bottom at more steady sizes than the cache keeps: all of them in every drawing.
struct Scene {
    explicit Scene(const rt::Picture& picture) {
        form.Width = 64 * 15.0f;
        form.Height = 40 * 15.0f;
        auto& box = owned.create<rt::PictureBox>(form, "box");
        box.Width = form.Width;
        box.Height = form.Height;
        box.BackColor = {10, 20, 30};
        auto image = [&](int x, int y, int w, int h) {
            auto& i = owned.create<rt::Image>(box, "image");
            i.Picture = picture;
            i.Stretch = true;
            i.Left = x * 15.0f, i.Top = y * 15.0f, i.Width = w * 15.0f, i.Height = h * 15.0f;
            return &i;
        };
        changing = image(1, 1, 1, 1);
        for (int i = 0; i < 10; ++i) image(1 + 6 * i, 30, 2 + i / 2, 3 + i % 5);
    }
    void sizeTo(int w, int h) {
        changing->Width = w * 15.0f;
        changing->Height = h * 15.0f;
    }

    rt::ManualClock clock;
    rt::Form form{"f", clock};
    testsupport::OwnedControls owned;
    rt::Image* changing = nullptr;
};

std::vector<rt::Color> pixels(const rt::sdl::OffscreenCanvas& canvas) {
    std::vector<rt::Color> all;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) all.push_back(canvas.pixel(x, y));
    }
    return all;
}

struct Case {
    const char* name;
    double scale;
    bool masked;  // with transparent pixels
    friend std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }
};

class ResizedPictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResizedPictureTest, GrowingAndShrinkingMatchesAResizeAnew) {
    const Case c = GetParam();
    // Every pixel its own colour, so that a row or column lost or doubled shows.
    const std::vector<unsigned char> bytes = testing_canvas::png(5, 3, [&](int x, int y) {
        const bool hole = c.masked && (x + y) % 3 == 0;
        return Rgba{static_cast<std::uint8_t>(40 * x + 20), static_cast<std::uint8_t>(80 * y + 10),
                    static_cast<std::uint8_t>(200 - 30 * x), static_cast<std::uint8_t>(hole ? 0 : 255)};
    });
    const rt::Picture picture("test.png", bytes);
    Scene kept(picture);
    kept.sizeTo(1, 1);
    rt::sdl::OffscreenCanvas drawn(kept.form, c.scale);
    auto failed = drawn.open();
    ASSERT_FALSE(failed) << failed->what;

    std::vector<int> sizes;
    for (int s = 2; s <= 46; s += 3) sizes.push_back(s);
    for (int s = 44; s >= 1; s -= 5) sizes.push_back(s);
    for (int s : sizes) {
        SCOPED_TRACE(std::to_string(s) + " px wide");
        kept.sizeTo(s + 7, (s + 1) / 2);
        drawn.paint();

        Scene anew(picture);
        anew.sizeTo(s + 7, (s + 1) / 2);
        rt::sdl::OffscreenCanvas reference(anew.form, c.scale);
        failed = reference.open();
        ASSERT_FALSE(failed) << failed->what;
        ASSERT_TRUE(pixels(drawn) == pixels(reference));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ResizedPictureTest,
                         ::testing::Values(Case{"Opaque1x", 1, false},
                                           Case{"Masked1x", 1, true},
                                           Case{"Opaque2x", 2, false},
                                           Case{"Masked2x", 2, true},
                                           Case{"Opaque1_5x", 1.5, false},
                                           Case{"Masked1_5x", 1.5, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace

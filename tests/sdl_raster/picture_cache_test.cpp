// Resized pictures kept by the cache: a picture growing and shrinking a few pixels at
// a time (as the about screen's face does) is drawn through textures handed on from
// size to size, and must look as a picture resized anew for each drawing does.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_helpers.h"
#include "runtime/sdl_raster/picture_cache.h"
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

std::vector<rt::Color> pixels(const rt::sdl_raster::OffscreenCanvas& canvas) {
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
    rt::sdl_raster::OffscreenCanvas drawn(kept.form, c.scale);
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
        rt::sdl_raster::OffscreenCanvas reference(anew.form, c.scale);
        failed = reference.open();
        ASSERT_FALSE(failed) << failed->what;
        ASSERT_TRUE(pixels(drawn) == pixels(reference));
    }
}

// The cache's own rule, seen through its counts: the first sizes each get a texture,
// with room to spare; past the sizes it keeps, a new size takes the texture of the size
// drawn longest ago that has room for it, and a new texture only where none has.
TEST(PictureCacheTest, NewSizesTakeTheTexturesOfOldOnesThatHaveRoom) {
    rt::sdl_raster::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(target);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(target.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(renderer);
    rt::sdl_raster::PictureCache cache(renderer.get(), SDL_PIXELFORMAT_ARGB8888);
    const std::vector<unsigned char> bytes = testing_canvas::png(8, 8, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(30 * y), 99};
    });
    const rt::Picture picture("face.png", bytes);
    struct Step {
        int size;            // drawn square, each in a drawing of its own
        int made, handedOn;  // the counts after it
    };
    // Eight sizes are kept, each in a texture of 32 px room; 35 px has room in none;
    // 38 px takes 35 px's, the one of the kept with room, though not the oldest.
    const Step steps[] = {{2, 1, 0},  {5, 2, 0},  {9, 3, 0},  {11, 4, 0}, {14, 5, 0},
                          {17, 6, 0}, {20, 7, 0}, {23, 8, 0}, {26, 8, 1}, {35, 9, 1},
                          {38, 9, 2}, {29, 9, 3}, {41, 9, 4}, {3, 9, 5}};
    for (const Step& s : steps) {
        cache.beginDrawing();
        const rt::PixelSize drawn{s.size, s.size};
        ASSERT_TRUE(cache.scaled(picture, {drawn, drawn}, rt::PictureFilter::Nearest).texture);
        EXPECT_EQ(cache.counts().texturesMade, s.made) << s.size << " px";
        EXPECT_EQ(cache.counts().texturesHandedOn, s.handedOn) << s.size << " px";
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

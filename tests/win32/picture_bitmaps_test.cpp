// The game's pictures as the bitmaps the build decoded, others through the system's
// codec, and their copies scaled by GDI.
#include "runtime/win32/picture_bitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "assets/embedded_pictures.h"
#include "runtime/picture.h"
#include "runtime/win32/picture_cache.h"

namespace {

using rt::win32::DecodedPicture;

rt::Picture builtIn(const char* name) {
    const assets::EmbeddedFile& file = assets::picture(name);
    return rt::Picture(name, {file.data, file.size});
}

unsigned alpha(std::uint32_t argb) { return argb >> 24; }
unsigned red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
unsigned green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
unsigned blue(std::uint32_t argb) { return argb & 0xFF; }

TEST(PictureBitmaps, EveryPictureHasOneAtItsOwnSize) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"face0.ico", 32, 32},    {"face1.ico", 32, 32},   {"face2.ico", 32, 32},
        {"face3.ico", 32, 32},    {"icon256.ico", 32, 32}, {"player.ico", 32, 32},
        {"computer.ico", 32, 32},  // the larger of its two images
        {"close.bmp", 11, 9},     {"minimise.bmp", 11, 9}, {"background.jpg", 250, 250},
    };
    ASSERT_EQ(assets::allPictures().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto picture = rt::win32::pictureBitmap(builtIn(c.name), &why);
        ASSERT_TRUE(picture) << why;
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
    }
}

TEST(PictureBitmaps, AnIconsMaskIsTransparentPixels) {
    auto face = rt::win32::pictureBitmap(builtIn("face0.ico"));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->pixel(0, 0), 0u);  // outside the ball: fully transparent
    EXPECT_EQ(alpha(face->pixel(11, 12)), 255u);
    auto cross = rt::win32::pictureBitmap(builtIn("computer.ico"));
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->pixel(16, 0), 0u);            // between the arms of the X
    EXPECT_EQ(cross->pixel(16, 16), 0xFF000000u);  // the black crossing
}

TEST(PictureBitmaps, BitmapsAndThePhotographAreOpaque) {
    auto close = rt::win32::pictureBitmap(builtIn("close.bmp"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->pixel(0, 0), 0xFF808080u);  // the strip's grey
    EXPECT_EQ(close->pixel(3, 1), 0xFF00FF00u);  // row 2, column 4 of the X is green
    auto background = rt::win32::pictureBitmap(builtIn("background.jpg"));
    ASSERT_TRUE(background);
    const std::uint32_t topRight = background->pixel(249, 0);
    EXPECT_EQ(alpha(topRight), 255u);
    EXPECT_GT(red(topRight), 200u);
    EXPECT_LT(green(topRight) + blue(topRight), 80u);
}

// Any other picture, even a copy of one of the program's files altered or under
// another name, is the system codec's to decode, and bytes it cannot decode fail with
// a reason.
TEST(PictureBitmaps, APictureNotBuiltInIsDecodedByTheSystem) {
    const assets::EmbeddedFile& face = assets::picture("face1.ico");
    std::vector<unsigned char> altered(face.data, face.data + face.size);
    altered[face.size - 200] ^= 0xFF;  // a pixel of the 32 x 32 image's mask
    const rt::Picture others[] = {
        rt::Picture("face1.ico", altered),
        rt::Picture("face2.ico", {face.data, face.size}),
    };
    for (const rt::Picture& p : others) {
        SCOPED_TRACE(p.name());
        std::string why;
        auto decoded = rt::win32::pictureBitmap(p, &why);
        ASSERT_TRUE(decoded) << why;
        EXPECT_EQ(decoded->width(), 32);
        EXPECT_EQ(decoded->pixel(11, 12),
                  rt::win32::pictureBitmap(builtIn("face1.ico"))->pixel(11, 12));
    }
    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    std::string why;
    EXPECT_FALSE(rt::win32::pictureBitmap(rt::Picture("junk.ico", junk), &why));
    EXPECT_FALSE(why.empty());
}

// The start's check makes each bitmap into the cache, and drawing uses that one: the
// bytes spoiled after the check change nothing drawn.
TEST(PictureBitmaps, TheCacheKeepsWhatItsCheckMade) {
    rt::win32::PictureCache cache;
    const assets::EmbeddedFile& face = assets::picture("face2.ico");
    std::vector<unsigned char> bytes(face.data, face.data + face.size);
    const rt::Picture picture("face2.ico", bytes);
    ASSERT_TRUE(cache.decodes(picture));
    std::fill(bytes.begin(), bytes.end(), 0);
    const DecodedPicture* drawn = cache.get(picture);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width(), 32);

    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    const rt::Picture spoilt("junk.ico", junk);
    std::string why;
    EXPECT_FALSE(cache.decodes(spoilt, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(cache.get(spoilt));
    EXPECT_TRUE(cache.decodes(rt::Picture()));
}

// A picture whose pixels number themselves: 0xFF0000nn for pixel nn.
std::unique_ptr<DecodedPicture> numbered(int width, int height) {
    auto p = rt::win32::blankPicture(width, height);
    for (int i = 0; i < width * height; ++i) p->bits()[i] = 0xFF000000u | i;
    return p;
}

TEST(PictureBitmaps, NearestTakesThePixelUnderEachTopLeftCorner) {
    auto source = numbered(4, 3);
    struct Case {
        int width, height;
        std::vector<std::uint32_t> taken;  // source pixel numbers, row by row
    } cases[] = {
        {2, 1, {0, 2}},                                  // halved: the first of each pair
        {4, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // its own size
        {8, 1, {0, 0, 1, 1, 2, 2, 3, 3}},                // doubled: each pixel twice
        {3, 2, {0, 1, 2, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        auto scaled = rt::win32::scaledPicture(*source, c.width, c.height);
        ASSERT_TRUE(scaled);
        std::vector<std::uint32_t> taken;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) taken.push_back(scaled->pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(taken, c.taken);
    }
}

// Smoothed, an opaque picture stays opaque and a transparent corner stays transparent:
// the copy is drawn with its alpha.
TEST(PictureBitmaps, SmoothKeepsWhatIsOpaqueAndWhatIsTransparent) {
    auto background = rt::win32::pictureBitmap(builtIn("background.jpg"));
    auto face = rt::win32::pictureBitmap(builtIn("face0.ico"));
    ASSERT_TRUE(background && face);
    auto larger = rt::win32::scaledPicture(*background, 375, 375, true);
    ASSERT_TRUE(larger);
    EXPECT_EQ(larger->width(), 375);
    for (int i = 0; i < 375; i += 17) EXPECT_EQ(alpha(larger->pixel(i, 374 - i)), 255u) << i;
    auto grown = rt::win32::scaledPicture(*face, 48, 48, true);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->pixel(0, 0), 0u);
    EXPECT_EQ(alpha(grown->pixel(24, 24)), 255u);
}

}  // namespace

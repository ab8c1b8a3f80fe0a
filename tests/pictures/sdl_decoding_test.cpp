/*
 * Runs the embedded pictures through decodeWithSdl and checks what comes back. Each picture must
 * decode at a listed size. The icons and button bitmaps are then compared pixel by pixel with
 * embeddedIcon and embeddedBitmap, so two readings of one picture must agree. The JPEG is checked
 * for size alone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "embedded_access.h"
#include "sdl_decoded.h"

namespace {

using pictures_test::decodeWithSdl;
using pictures_test::embeddedBitmap;
using pictures_test::embeddedBytes;
using pictures_test::embeddedIcon;
using pictures_test::SdlDecoded;

struct SizeCase {
    const char* name;
    int width;
    int height;
};

TEST(SdlDecoding, DecodesEveryEmbeddedPictureAtItsSize) {
    for (const SizeCase& c :
         {SizeCase{"face0.ico", 32, 32}, SizeCase{"face1.ico", 32, 32},
          SizeCase{"face2.ico", 32, 32}, SizeCase{"face3.ico", 32, 32},
          SizeCase{"icon256.ico", 32, 32}, SizeCase{"player.ico", 32, 32},
          SizeCase{"computer.ico", 32, 32}, SizeCase{"close.bmp", 11, 9},
          SizeCase{"minimise.bmp", 11, 9}, SizeCase{"background.jpg", 250, 250}}) {
        SdlDecoded decoded;
        // The variable is declared outside the macro so that the size checks below can read it. A
        // throw ends the whole test, leaving later pictures untried.
        ASSERT_NO_THROW(decoded = decodeWithSdl(embeddedBytes(c.name))) << c.name;
        EXPECT_EQ(decoded.width, c.width) << c.name;
        EXPECT_EQ(decoded.height, c.height) << c.name;
    }
}

class SdlIcon : public testing::TestWithParam<const char*> {};

// SDL_image reads the first, largest image of an icon, takes its AND mask as
// alpha, and must see the same colours as the file holds.
TEST_P(SdlIcon, YieldsTheIconsColoursWithTheMaskAsAlpha) {
    const auto icon = embeddedIcon(GetParam()).images.at(0);
    const SdlDecoded decoded = decodeWithSdl(embeddedBytes(GetParam()));
    EXPECT_EQ(decoded.loadedFormat, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(decoded.width, icon.width);
    ASSERT_EQ(decoded.height, icon.height());
    int transparent = 0;
    for (int y = 0; y < decoded.height; ++y) {
        for (int x = 0; x < decoded.width; ++x) {
            // Where the mask hides a pixel only its alpha is compared; the colour beneath is left
            // open.
            if (icon.isTransparent(x, y)) {
                EXPECT_EQ(decoded.alpha(x, y), 0) << x << "," << y;
                ++transparent;
            } else {
                EXPECT_EQ(decoded.alpha(x, y), 255) << x << "," << y;
                EXPECT_EQ(decoded.rgb(x, y), icon.at(x, y)) << x << "," << y;
            }
        }
    }
    // Without this, an icon whose mask marked nothing would pass while the alpha 0 branch never
    // ran.
    EXPECT_GT(transparent, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SdlIcon,
                         testing::Values("face0.ico", "face1.ico", "face2.ico", "face3.ico",
                                         "icon256.ico", "player.ico", "computer.ico"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut before the dot: "face0.ico" becomes "face0".
                             return name.substr(0, name.find('.'));
                         });

TEST(SdlDecoding, ButtonBitmapsKeepTheirExactColours) {
    for (const char* name : {"close.bmp", "minimise.bmp"}) {
        const auto bitmap = embeddedBitmap(name);
        const SdlDecoded decoded = decodeWithSdl(embeddedBytes(name));
        // The loops use the fixed 11 x 9 size; if the decoded picture were smaller, pixel() would
        // throw and fail the test.
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 11; ++x) {
                EXPECT_EQ(decoded.rgb(x, y), bitmap.at(x, y)) << name << " at " << x << "," << y;
                EXPECT_EQ(decoded.alpha(x, y), 255);
            }
        }
    }
}

}  // namespace

// The game's pictures decoded by the system's codecs through GDI+.
#include "runtime/win32/picture_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "assets/embedded_pictures.h"
#include "runtime/picture.h"
#include "runtime/win32/picture_cache.h"

namespace {

// The span only refers to the embedded bytes. A test that wants to alter them has to make its own
// copy.
std::span<const unsigned char> bytesOf(const char* name) {
    const assets::EmbeddedFile& file = assets::picture(name);
    return {file.data, file.size};
}

// Pixels are 0xAARRGGBB: 0xFF00FF00 gives alpha 255, red 0, green 255 and blue 0.
unsigned alpha(std::uint32_t argb) { return argb >> 24; }
unsigned red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
unsigned green(std::uint32_t argb) { return (argb >> 8) & 0xFF; }
unsigned blue(std::uint32_t argb) { return argb & 0xFF; }

class DecoderTest : public ::testing::Test {
protected:
    rt::win32::PictureDecoder decoder;
};

TEST_F(DecoderTest, EveryPictureDecodesAtItsOwnSize) {
    // Stops here if the decoder could not start, since every decode below depends on it.
    ASSERT_TRUE(decoder.ready());
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"face0.ico", 32, 32},    {"face1.ico", 32, 32},   {"face2.ico", 32, 32},
        {"face3.ico", 32, 32},    {"icon256.ico", 32, 32}, {"player.ico", 32, 32},
        {"computer.ico", 32, 32},  // the larger of its two images
        {"close.bmp", 11, 9},     {"minimise.bmp", 11, 9}, {"background.jpg", 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto picture = decoder.decode(bytesOf(c.name), &why);
        // The picture is dereferenced next, so a failed decode has to end the test. The message
        // carries the decoder's reason.
        ASSERT_TRUE(picture) << why;
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
    }
}

TEST_F(DecoderTest, AnIconsMaskBecomesTransparentPixels) {
    auto face = decoder.decode(bytesOf("face0.ico"));
    ASSERT_TRUE(face);
    // The whole value is compared, so the colour channels must be zero as well as the alpha.
    EXPECT_EQ(face->pixel(0, 0), 0u);  // outside the ball: fully transparent
    const std::uint32_t eye = face->pixel(11, 12);
    EXPECT_EQ(alpha(eye), 255u);
    auto cross = decoder.decode(bytesOf("computer.ico"));
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->pixel(16, 0), 0u);            // between the arms of the X
    EXPECT_EQ(cross->pixel(16, 16), 0xFF000000u);  // the black crossing
}

TEST_F(DecoderTest, BitmapsAndThePhotographAreOpaque) {
    auto close = decoder.decode(bytesOf("close.bmp"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->pixel(0, 0), 0xFF808080u);  // the strip's grey
    // pixel() takes x first and counts from zero, so column 4 of row 2 is (3, 1).
    EXPECT_EQ(close->pixel(3, 1), 0xFF00FF00u);  // row 2, column 4 of the X is green
    auto background = decoder.decode(bytesOf("background.jpg"));
    ASSERT_TRUE(background);
    // The last column of the 250. JPEG is lossy, so the colour is held to a range: strong red,
    // with green and blue together under 80.
    const std::uint32_t topRight = background->pixel(249, 0);
    EXPECT_EQ(alpha(topRight), 255u);
    EXPECT_GT(red(topRight), 200u);
    EXPECT_LT(green(topRight) + blue(topRight), 80u);
}

TEST_F(DecoderTest, BytesThatAreNoPictureFailWithAReason) {
    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    std::string why;
    // The reason is optional: other calls leave the pointer out.
    EXPECT_FALSE(decoder.decode(junk, &why));
    EXPECT_FALSE(why.empty());
}

// The start's check decodes each picture into the cache, and drawing uses that decode:
// the bytes spoiled after the check change nothing drawn.
TEST_F(DecoderTest, TheCacheKeepsWhatItsCheckDecoded) {
    rt::win32::PictureCache cache{decoder};
    const std::span<const unsigned char> face = bytesOf("face2.ico");
    // A writable copy, so that spoiling it leaves the embedded picture intact for other tests.
    std::vector<unsigned char> bytes(face.begin(), face.end());
    const rt::Picture picture("face2.ico", bytes);
    ASSERT_TRUE(cache.decodes(picture));
    // Filled in place, not cleared or reassigned: the storage keeps its address and length, so a
    // view of it still reaches live bytes, now zeros.
    std::fill(bytes.begin(), bytes.end(), 0);
    const rt::win32::DecodedPicture* drawn = cache.get(picture);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width(), 32);

    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    const rt::Picture spoilt("junk.ico", junk);
    std::string why;
    EXPECT_FALSE(cache.decodes(spoilt, &why));
    EXPECT_FALSE(why.empty());
    // After a failed check get() gives null, so whoever draws has to test the pointer.
    EXPECT_FALSE(cache.get(spoilt));
    // A picture with no bytes passes the check: having nothing to decode does not count as a
    // failure.
    EXPECT_TRUE(cache.decodes(rt::Picture()));
}

}  // namespace

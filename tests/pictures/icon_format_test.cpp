/*
 * Compares the structure of the embedded icons with a table of expected sizes and bit depths. Each
 * case names a file and lists its images in directory order; the test parses the file and checks
 * every image's directory entry, header and palette against that list. A running offset ties the
 * images together, so that their stored positions and sizes must account for the whole file.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "embedded_access.h"

namespace {

using pictures_test::embeddedBytes;
using pictures_test::IconFile;
using pictures_test::parseIcon;

struct ImageFormat {
    int size;
    int bitCount;
};

struct IconCase {
    const char* name;
    std::vector<ImageFormat> images;
    // GoogleTest prints a parameter with this operator, so a failing case shows its file name.
    friend std::ostream& operator<<(std::ostream& os, const IconCase& c) { return os << c.name; }
};

class IconFormat : public testing::TestWithParam<IconCase> {};

TEST_P(IconFormat, HasTheImagesAndDepthsWithAMaskEach) {
    const IconCase& expected = GetParam();
    const auto bytes = embeddedBytes(expected.name);
    const IconFile icon = parseIcon(bytes);
    EXPECT_EQ(icon.reserved, 0);
    EXPECT_EQ(icon.type, 1) << "1 marks an icon, 2 a cursor";
    // Must stop the test on a mismatch, as the loop indexes both lists by the expected count.
    ASSERT_EQ(icon.images.size(), expected.images.size());

    // The directory takes 6 bytes plus 16 per image, so the first image starts at 22 in a file
    // with one image and at 38 with two.
    std::size_t end = 6 + 16 * icon.images.size();
    for (std::size_t i = 0; i < expected.images.size(); ++i) {
        const auto& image = icon.images[i];
        const ImageFormat& want = expected.images[i];
        SCOPED_TRACE("image " + std::to_string(i));
        const int paletteSize = want.bitCount <= 8 ? 1 << want.bitCount : 0;

        EXPECT_EQ(image.entryWidth, want.size);
        EXPECT_EQ(image.entryHeight, want.size);
        // The count is a single byte, which can't hold 256, so 8-bit images store 0 as the 24-bit
        // ones do; 4-bit images store 16.
        EXPECT_EQ(image.entryColourCount, want.bitCount < 8 ? paletteSize : 0);
        EXPECT_EQ(image.entryPlanes, 1);
        EXPECT_EQ(image.entryBitCount, want.bitCount);

        EXPECT_EQ(image.width, want.size);
        EXPECT_EQ(image.storedHeight, 2 * want.size)
            << "the height counts the colour rows and the mask rows";
        EXPECT_EQ(image.planes, 1);
        EXPECT_EQ(image.bitCount, want.bitCount);
        EXPECT_EQ(image.palette.size(), std::size_t(paletteSize));
        for (int reserved : image.paletteReserved) {
            EXPECT_EQ(reserved, 0) << "SDL_image reads the fourth palette byte as alpha";
        }
        // The stored size covers the AND mask rows after the colour rows.
        EXPECT_EQ(image.entryBytes, image.expectedBytes());

        EXPECT_EQ(image.entryOffset, end)
            << "images follow the directory and each other without gaps";
        end = image.entryOffset + image.entryBytes;
    }
    // After the last image the offset must equal the file size, which rules out trailing bytes.
    EXPECT_EQ(end, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, IconFormat,
    testing::Values(IconCase{"face0.ico", {{32, 24}}}, IconCase{"face1.ico", {{32, 24}}},
                    IconCase{"face2.ico", {{32, 24}}}, IconCase{"face3.ico", {{32, 24}}},
                    IconCase{"icon256.ico", {{32, 8}}}, IconCase{"player.ico", {{32, 24}}},
                    IconCase{"computer.ico", {{32, 4}, {16, 4}}}),
    [](const auto& info) {
        // Test names can't contain a dot, so "face0.ico" becomes "face0".
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

}  // namespace

/*
 * Checks the two button bitmaps, their headers as well as their pixels. A table pairs an embedded
 * file's name with a text drawing of its glyph, and both parameterised tests run for each entry.
 * One compares the header fields and sizes, the other holds each pixel against the character at
 * the same place in the drawing.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "embedded_access.h"

namespace {

using pictures_test::BitmapFile;
using pictures_test::embeddedBitmap;
using pictures_test::embeddedBytes;
using pictures_test::Rgb;

// Both colours are compared exactly, with no tolerance, because an uncompressed bitmap loses
// nothing.
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kGrey{128, 128, 128};

using Pattern = std::array<std::string_view, 9>;

// The drawing has nine strings of 11 characters, top row first, and is indexed as [y][x] without a
// range check, so a new case must keep that size.
struct ButtonCase {
    const char* name;
    Pattern green;  // '#' marks a green pixel
    // The test's name shows the file, not the case's bytes (pointers among them).
    friend std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.name; }
};

class ButtonBitmap : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonBitmap, IsAnUncompressed24BitBitmapOf11By9) {
    // The raw bytes are needed beside the parsed bitmap, to hold the declared size against the
    // real one.
    const auto bytes = embeddedBytes(GetParam().name);
    const BitmapFile bitmap = embeddedBitmap(GetParam().name);
    EXPECT_EQ(std::string(bitmap.magic, 2), "BM");
    EXPECT_EQ(bitmap.declaredFileSize, bytes.size());
    EXPECT_EQ(bitmap.headerSize, 40u);
    // The pixels follow directly after the 14-byte file header and the 40-byte info header, at
    // offset 54.
    EXPECT_EQ(bitmap.pixelOffset, 14u + 40u) << "no palette before the pixels";
    EXPECT_EQ(bitmap.width, 11);
    EXPECT_EQ(bitmap.height, 9);
    EXPECT_EQ(bitmap.planes, 1);
    EXPECT_EQ(bitmap.bitCount, 24);
    EXPECT_EQ(bitmap.compression, 0u);
    // That makes 54 + 324 = 378 bytes in all.
    EXPECT_EQ(bytes.size(), 54u + 9u * 36u) << "33 bytes of pixels a row, padded to 36";
}

TEST_P(ButtonBitmap, DrawsItsGlyphInGreenOnGrey) {
    const BitmapFile bitmap = embeddedBitmap(GetParam().name);
    // This must stop the test on a wrong size, because at() does not check its indexes.
    ASSERT_EQ(bitmap.pixels.size(), 11u * 9u);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 11; ++x) {
            // A character other than '#' stands for grey, so the background is checked as strictly
            // as the glyph.
            const Rgb expected = GetParam().green[y][x] == '#' ? kGreen : kGrey;
            EXPECT_EQ(bitmap.at(x, y), expected)
                << "row " << y + 1 << ", column " << x + 1 << " (from 1)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ButtonBitmap,
                         testing::Values(ButtonCase{"close.bmp",
                                                    {
                                                        "...........",
                                                        "...#...#...",
                                                        "..###.###..",
                                                        "...#####...",
                                                        "....###....",
                                                        "...#####...",
                                                        "..###.###..",
                                                        "...#...#...",
                                                        "...........",
                                                    }},
                                         ButtonCase{"minimise.bmp",
                                                    {
                                                        "...........",
                                                        "...........",
                                                        "...........",
                                                        "...........",
                                                        "...........",
                                                        "...........",
                                                        "..#######..",
                                                        "..#######..",
                                                        "...........",
                                                    }}),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a test name, so the extension is cut
                             // off: "close.bmp" becomes "close".
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace

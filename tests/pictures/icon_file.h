#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rgb.h"

namespace pictures_test {

// One image of an .ico file: its directory entry, its BITMAPINFOHEADER and
// its pixels, decoded here without any imaging library.
struct IconImage {
    // ICONDIRENTRY
    int entryWidth = 0;
    int entryHeight = 0;
    int entryColourCount = 0;
    int entryPlanes = 0;
    int entryBitCount = 0;
    std::uint32_t entryBytes = 0;
    std::uint32_t entryOffset = 0;

    // BITMAPINFOHEADER
    std::uint32_t headerSize = 0;
    int width = 0;
    int storedHeight = 0;  // colour rows plus mask rows
    int planes = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;

    std::vector<Rgb> palette;
    std::vector<int> paletteReserved;  // the fourth byte of each palette entry
    std::vector<Rgb> pixels;           // rows from the top
    std::vector<bool> transparent;     // AND mask bits, rows from the top

    int height() const { return storedHeight / 2; }
    // Header, palette, colour rows and mask rows, each row padded to 32 bits.
    std::size_t expectedBytes() const;
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool isTransparent(int x, int y) const { return transparent[std::size_t(y) * width + x]; }
};

struct IconFile {
    int reserved = 0;
    int type = 0;
    std::vector<IconImage> images;
};

// Throws std::out_of_range or std::runtime_error on a malformed file.
IconFile parseIcon(std::span<const unsigned char> bytes);

}  // namespace pictures_test

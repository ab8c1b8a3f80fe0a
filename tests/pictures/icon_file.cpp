/*
 * Decodes the bytes of an .ico file into plain structs that hold the fields as stored and the
 * pixels ready to look up. For each directory entry parseIcon reads the image header first,
 * because its size and bit count fix the palette length, the row strides and the place of the
 * mask. A single offset then moves from header to palette to colour rows, and the mask is found
 * from where those rows end. Fields such as the plane count are kept unchecked, so that a caller
 * can compare them.
 */
#include "icon_file.h"

#include <stdexcept>

#include "byte_reader.h"

namespace pictures_test {

namespace {

// Rounds the row's bits up to whole 32-bit words: 32 pixels at 24 bits are 768 bits, 24 words, 96
// bytes. A 16-pixel mask row needs 2 bytes but takes 4.
std::size_t rowBytes(int width, int bitCount) {
    return (std::size_t(width) * bitCount + 31) / 32 * 4;
}

void readHeader(const ByteReader& in, std::size_t at, IconImage& image) {
    image.headerSize = in.le(at, 4);
    image.width = in.le32Signed(at + 4);
    image.storedHeight = in.le32Signed(at + 8);
    image.planes = int(in.le(at + 12, 2));
    image.bitCount = int(in.le(at + 14, 2));
    image.compression = in.le(at + 16, 4);
    image.coloursUsed = in.le(at + 32, 4);
    // Requiring a positive height matters to parseIcon, which flips the rows of every image on the
    // assumption that they are stored bottom-up.
    if (image.headerSize != 40 || image.width <= 0 || image.storedHeight <= 0 ||
        image.compression != 0) {
        throw std::runtime_error("not an uncompressed BITMAPINFOHEADER image");
    }
}

Rgb colourAt(const ByteReader& in, const IconImage& image, std::size_t rowStart, int x) {
    switch (image.bitCount) {
        case 24: {
            const std::size_t at = rowStart + std::size_t(x) * 3;
            // Colours are stored blue, green, red, so the bytes are read in reverse.
            return {in.byte(at + 2), in.byte(at + 1), in.byte(at)};
        }
        case 8:
            return image.palette.at(in.byte(rowStart + x));
        case 4: {
            // Two pixels share a byte, the left one in the high half: x = 5 reads byte 2 and its
            // low four bits. An index past a short palette makes at() throw.
            const int packed = in.byte(rowStart + x / 2);
            return image.palette.at(x % 2 == 0 ? packed >> 4 : packed & 0x0F);
        }
        default:
            throw std::runtime_error("unexpected bit count " + std::to_string(image.bitCount));
    }
}

}  // namespace

// Needs a parsed image, as it counts the palette entries actually read. A 32 by 32 image at 24
// bits gives 40 + 0 + 96 * 32 + 4 * 32 = 3240.
std::size_t IconImage::expectedBytes() const {
    return headerSize + 4 * palette.size() + rowBytes(width, bitCount) * height() +
           rowBytes(width, 1) * height();
}

IconFile parseIcon(std::span<const unsigned char> bytes) {
    const ByteReader in(bytes);
    IconFile file;
    file.reserved = int(in.le(0, 2));
    file.type = int(in.le(2, 2));
    const int count = int(in.le(4, 2));
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        IconImage image;
        image.entryWidth = in.byte(entry);
        image.entryHeight = in.byte(entry + 1);
        image.entryColourCount = in.byte(entry + 2);
        image.entryPlanes = int(in.le(entry + 4, 2));
        image.entryBitCount = int(in.le(entry + 6, 2));
        image.entryBytes = in.le(entry + 8, 4);
        image.entryOffset = in.le(entry + 12, 4);
        in.slice(image.entryOffset, image.entryBytes);

        const std::size_t start = image.entryOffset;
        readHeader(in, start, image);
        std::size_t at = start + image.headerSize;
        if (image.bitCount <= 8) {
            // Zero colours used stands for a full palette, 16 entries at 4 bits. The loop leaves
            // the offset at the first colour row.
            const std::size_t entries =
                image.coloursUsed != 0 ? image.coloursUsed : (1u << image.bitCount);
            for (std::size_t p = 0; p < entries; ++p, at += 4) {
                image.palette.push_back({in.byte(at + 2), in.byte(at + 1), in.byte(at)});
                image.paletteReserved.push_back(in.byte(at + 3));
            }
        }
        const int w = image.width;
        const int h = image.height();
        image.pixels.resize(std::size_t(w) * h);
        image.transparent.resize(std::size_t(w) * h);
        const std::size_t colourRow = rowBytes(w, image.bitCount);
        const std::size_t maskStart = at + colourRow * h;
        const std::size_t maskRow = rowBytes(w, 1);
        for (int stored = 0; stored < h; ++stored) {
            const int y = h - 1 - stored;  // bottom-up
            for (int x = 0; x < w; ++x) {
                image.pixels[std::size_t(y) * w + x] =
                    colourAt(in, image, at + colourRow * stored, x);
                const int bits = in.byte(maskStart + maskRow * stored + x / 8);
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 and shifts by 5.
                image.transparent[std::size_t(y) * w + x] = ((bits >> (7 - x % 8)) & 1) != 0;
            }
        }
        file.images.push_back(std::move(image));
    }
    return file;
}

}  // namespace pictures_test

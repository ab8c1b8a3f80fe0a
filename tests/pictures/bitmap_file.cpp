/*
 * Decodes a 24-bit .bmp into its header fields and a top-down pixel array. Reads are
 * bounds-checked, so a truncated file throws. Other header fields are kept as found, for the
 * caller to judge.
 */
#include "bitmap_file.h"

#include <cstdlib>
#include <stdexcept>

#include "byte_reader.h"

namespace pictures_test {

BitmapFile parseBitmap(std::span<const unsigned char> bytes) {
    const ByteReader in(bytes);
    BitmapFile file;
    file.magic[0] = char(in.byte(0));
    file.magic[1] = char(in.byte(1));
    file.declaredFileSize = in.le(2, 4);
    file.pixelOffset = in.le(10, 4);
    file.headerSize = in.le(14, 4);
    file.width = in.le32Signed(18);
    file.height = in.le32Signed(22);
    file.planes = int(in.le(26, 2));
    file.bitCount = int(in.le(28, 2));
    file.compression = in.le(30, 4);
    file.actualFileSize = bytes.size();
    if (file.bitCount != 24 || file.width <= 0 || file.height == 0) {
        throw std::runtime_error("not a 24-bit bitmap");
    }
    const int rows = std::abs(file.height);
    // Rows are padded to a multiple of 4 bytes: width 11 needs 33 and takes 36.
    const std::size_t rowBytes = (std::size_t(file.width) * 3 + 3) / 4 * 4;
    file.pixels.resize(std::size_t(file.width) * rows);
    for (int stored = 0; stored < rows; ++stored) {
        // With a positive height the bottom row comes first: of 9 rows, stored row 0 becomes y 8.
        const int y = file.height > 0 ? rows - 1 - stored : stored;
        for (int x = 0; x < file.width; ++x) {
            const std::size_t at = file.pixelOffset + rowBytes * stored + std::size_t(x) * 3;
            // The file stores blue, green, red.
            file.pixels[std::size_t(y) * file.width + x] = {in.byte(at + 2), in.byte(at + 1),
                                                            in.byte(at)};
        }
    }
    return file;
}

}  // namespace pictures_test

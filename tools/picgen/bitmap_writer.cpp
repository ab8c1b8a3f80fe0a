/*
 * Builds the file in memory in storage order: file header, info header, then pixel rows. The sizes
 * are worked out first because the headers hold them.
 */
#include "bitmap_writer.h"

#include "bitmap_info.h"

namespace picgen {

std::vector<std::uint8_t> encodeBitmap24(const MaskedImage& image) {
    constexpr std::uint32_t kHeadersBytes = 14 + 40;
    const std::size_t rowBytes = paddedRowBytes(image.width, 24);
    const auto pixelBytes = std::uint32_t(rowBytes * image.height);

    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.le32(kHeadersBytes + pixelBytes);
    out.le32(0);  // reserved
    out.le32(kHeadersBytes);
    writeBitmapInfoHeader(out, image.width, image.height, 24, pixelBytes, 0);
    // A positive height in the header means the bottom row is stored first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb8 c = image.at(x, y);
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
        }
        // A width of 11 gives 33 colour bytes in a 36-byte row, so 3 zeros follow.
        out.zeros(rowBytes - std::size_t(image.width) * 3);
    }
    return out.take();
}

}  // namespace picgen

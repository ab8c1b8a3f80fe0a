/*
 * Encodes images as a Windows icon file: a directory, one entry per image, then the image data in
 * the same order. Each image becomes a bitmap header, a palette if it has one, the colour rows and
 * a 1-bit mask, with both sets of rows running from the bottom up. geometryOf hides which kind of
 * image is held, so that only the colour and palette steps need to tell them apart.
 */
#include "icon_writer.h"

#include "bitmap_info.h"

namespace picgen {

namespace {

constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;

// Holds a pointer to the image's own mask, so it must not outlive the image it was taken from.
struct Geometry {
    int width;
    int height;
    int bitsPerPixel;
    std::size_t paletteSize;
    const std::vector<bool>* opaque;
};

Geometry geometryOf(const IconImage& image) {
    if (const auto* rgb = std::get_if<MaskedImage>(&image)) {
        return {rgb->width, rgb->height, 24, 0, &rgb->opaque};
    }
    const auto& indexed = std::get<IndexedImage>(image);
    return {indexed.width, indexed.height, indexed.bitsPerPixel, indexed.palette.size(),
            &indexed.opaque};
}

void writeColourRows(ByteWriter& out, const IconImage& image) {
    const Geometry g = geometryOf(image);
    const std::size_t rowBytes = paddedRowBytes(g.width, g.bitsPerPixel);
    for (int y = g.height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        if (const auto* rgb = std::get_if<MaskedImage>(&image)) {
            for (int x = 0; x < g.width; ++x) {
                // Transparent pixels are black so the mask alone decides what shows through.
                const Rgb8 c = rgb->isOpaque(x, y) ? rgb->at(x, y) : Rgb8{};
                out.u8(c.b);
                out.u8(c.g);
                out.u8(c.r);
            }
        } else {
            const auto& indexed = std::get<IndexedImage>(image);
            // Two pixels share a byte at 4 bits, one fills it at 8. The inner loop does not test
            // for the row's end, so a 4-bit image must have an even width.
            const int perByte = 8 / indexed.bitsPerPixel;
            for (int x = 0; x < g.width; x += perByte) {
                std::uint32_t packed = 0;
                for (int k = 0; k < perByte; ++k) {
                    const std::size_t i = std::size_t(y) * g.width + x + k;
                    // Transparent pixels take palette entry 0. Windows combines the colour with
                    // the masked screen by XOR, so that entry has to be black for the screen to
                    // show through unchanged.
                    const std::uint32_t index = indexed.opaque[i] ? indexed.indices[i] : 0;
                    // The leftmost pixel ends up in the high bits: indices 3 and 5 at 4 bits give
                    // 0x35.
                    packed = (packed << indexed.bitsPerPixel) | index;
                }
                out.u8(packed);
            }
        }
        out.zeros(rowBytes - (out.size() - start));
    }
}

void writeMaskRows(ByteWriter& out, const Geometry& g) {
    const std::size_t rowBytes = paddedRowBytes(g.width, 1);
    for (int y = g.height - 1; y >= 0; --y) {
        for (std::size_t byte = 0; byte < rowBytes; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = int(byte) * 8 + bit;
                // A set bit means transparent. The width test comes first, so padding bits past
                // the row's end stay 0 and never index the mask.
                const bool transparent = x < g.width && !(*g.opaque)[std::size_t(y) * g.width + x];
                bits = (bits << 1) | (transparent ? 1u : 0u);
            }
            out.u8(bits);
        }
    }
}

std::vector<std::uint8_t> encodeImage(const IconImage& image) {
    const Geometry g = geometryOf(image);
    const std::size_t colourBytes = paddedRowBytes(g.width, g.bitsPerPixel) * g.height;
    const std::size_t maskBytes = paddedRowBytes(g.width, 1) * g.height;

    ByteWriter out;
    // The icon format counts the colour rows and the mask rows together, so a 32-pixel image
    // declares a height of 64.
    writeBitmapInfoHeader(out, g.width, 2 * g.height, g.bitsPerPixel,
                          std::uint32_t(colourBytes + maskBytes), std::uint32_t(g.paletteSize));
    if (const auto* indexed = std::get_if<IndexedImage>(&image)) {
        for (const Rgb8& c : indexed->palette) {
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
            out.u8(0);
        }
    }
    writeColourRows(out, image);
    writeMaskRows(out, g);
    return out.take();
}

}  // namespace

std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images) {
    // Every image is encoded before the directory is written, because each entry states its
    // image's size and offset.
    std::vector<std::vector<std::uint8_t>> encoded;
    for (const IconImage& image : images) {
        encoded.push_back(encodeImage(image));
    }

    ByteWriter out;
    out.le16(0);  // reserved
    out.le16(1);  // icon, not cursor
    out.le16(std::uint32_t(images.size()));
    // The first image starts right after the directory: with two images at 6 + 2 * 16 = 38, and
    // the second at 38 plus the first one's size.
    std::uint32_t offset = kDirectoryBytes + kEntryBytes * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Geometry g = geometryOf(images[i]);
        out.u8(std::uint32_t(g.width & 0xFF));  // 0 would mean 256
        out.u8(std::uint32_t(g.height & 0xFF));
        out.u8(g.bitsPerPixel < 8 ? 1u << g.bitsPerPixel : 0u);  // colour count, 0 for 256 or more
        out.u8(0);
        out.le16(1);  // planes
        out.le16(std::uint32_t(g.bitsPerPixel));
        out.le32(std::uint32_t(encoded[i].size()));
        out.le32(offset);
        offset += std::uint32_t(encoded[i].size());
    }
    for (const auto& bytes : encoded) {
        out.append(bytes);
    }
    return out.take();
}

}  // namespace picgen

/*
 * Encodes an RGBA picture as a PNG in memory through libpng's simplified interface, throwing with
 * the library's message on failure.
 */
#include "png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace picgen {

std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
    static_assert(sizeof(Rgba8) == 4, "libpng reads the pixels as packed RGBA bytes");
    // libpng requires the structure to be zeroed, with its version set, before use.
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = png_uint_32(image.width);
    info.height = png_uint_32(image.height);
    info.format = PNG_FORMAT_RGBA;

    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t length = 0;
    // In both calls the zero row stride means tightly packed rows, and no colour map is needed for
    // RGBA.
    const void* pixels = image.pixels.data();
    if (!png_image_write_to_memory(&info, nullptr, &length, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(std::string("libpng failed to encode the picture: ") +
                                 info.message);
    }
    std::vector<std::uint8_t> bytes(length);
    if (!png_image_write_to_memory(&info, bytes.data(), &length, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(std::string("libpng failed to encode the picture: ") +
                                 info.message);
    }
    // The second call sets length to the bytes it really wrote, so the vector is trimmed to that.
    bytes.resize(length);
    return bytes;
}

}  // namespace picgen

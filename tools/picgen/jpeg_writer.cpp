/*
 * Compresses a picture to JPEG in memory with libjpeg and turns the library's fatal errors into a
 * C++ exception. The pixels are first flattened to packed RGB, then fed in row by row. The opacity
 * mask is not consulted, so every pixel is written with its stored colour.
 */
#include "jpeg_writer.h"

// clang-format off
#include <cstdio> // jpeglib.h needs FILE declared first
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>

namespace picgen {

namespace {

struct ErrorTrap {
    // Must stay the first member: onJpegError casts the manager's address back to the whole trap.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    // libjpeg expects error_exit not to return, and its default ends the process. This jumps back
    // to the setjmp in encodeJpeg instead.
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->escape, 1);
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const MaskedImage& image, int quality) {
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const Rgb8& c : image.pixels) {
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }

    jpeg_compress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onJpegError;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Has to be set before the first library call that can fail. A longjmp runs no destructors, so
    // the row data is built above this point.
    if (setjmp(trap.escape) != 0) {
        jpeg_destroy_compress(&info);  // the output buffer is left to the exiting program
        throw std::runtime_error("libjpeg failed to encode the picture");
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that is set afterwards.
    jpeg_set_defaults(&info);  // JFIF 1.01 header, 2x2 luma against 1x1 chroma
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[std::size_t(info.next_scanline) * image.width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace picgen

#pragma once

#include "byte_writer.h"

namespace picgen {

// BITMAPINFOHEADER, uncompressed. Icons pass twice the image height (colour
// rows plus mask rows).
inline void writeBitmapInfoHeader(ByteWriter& out, int width, int storedHeight, int bitsPerPixel,
                                  std::uint32_t imageBytes, std::uint32_t paletteSize) {
    out.le32(40);
    out.le32(std::uint32_t(width));
    out.le32(std::uint32_t(storedHeight));
    out.le16(1);  // planes
    out.le16(std::uint32_t(bitsPerPixel));
    out.le32(0);  // BI_RGB
    out.le32(imageBytes);
    out.le32(0);  // pixels per metre, x and y: not given
    out.le32(0);
    out.le32(paletteSize);
    out.le32(0);  // all colours important
}

}  // namespace picgen

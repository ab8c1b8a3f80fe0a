/*
 * Finds an embedded picture by name and returns its raw bytes, or those bytes parsed as an icon or
 * a bitmap. The span views the embedded data without copying it.
 */
#pragma once

#include <span>
#include <string_view>

#include "assets/embedded_pictures.h"
#include "bitmap_file.h"
#include "icon_file.h"

namespace pictures_test {

inline std::span<const unsigned char> embeddedBytes(std::string_view name) {
    const assets::EmbeddedFile& file = assets::picture(name);
    return {file.data, file.size};
}

inline IconFile embeddedIcon(std::string_view name) { return parseIcon(embeddedBytes(name)); }

inline BitmapFile embeddedBitmap(std::string_view name) { return parseBitmap(embeddedBytes(name)); }

}  // namespace pictures_test

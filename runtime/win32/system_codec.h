// Pictures the program was not built with, decoded by the system's codecs through
// GDI+, which is loaded at the first of them: the game's own pictures need no codec
// (picture_bitmaps.h), so that its start loads none.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "runtime/win32/picture_bitmaps.h"

namespace rt::win32 {

// The picture premultiplied, or null with the reason in `error`. An icon with several
// images gives its largest one.
std::unique_ptr<DecodedPicture> decodeWithSystemCodec(std::span<const unsigned char> bytes,
                                                      std::string* error = nullptr);

}  // namespace rt::win32

// The GDI fonts of the labels, made once per face, size, weight, underline and
// character set, and freed together.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "runtime/appearance.h"

namespace rt::win32 {

class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font by its face name, its characters `sizePixels` high; where the face is
    // missing the system substitutes the nearest one it has for the character set.
    // Null only when GDI refuses.
    HFONT get(const rt::Font& font, int sizePixels);

private:
    using Key = std::tuple<std::string, int, bool, bool, rt::Charset>;
    std::map<Key, HFONT> fonts_;
};

}  // namespace rt::win32

// Opened fonts, one per file, face, pixel size and underline.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "runtime/sdl/font_choice.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

class FontCache {
public:
    // The font at `pixelSize` pixels per em; nullptr when the file will not load,
    // with the reason in `error` if given. Needs TTF_Init.
    _TTF_Font* open(const FontFace& face, int pixelSize, bool underline,
                    std::string* error = nullptr);

private:
    std::map<std::tuple<std::string, int, int, bool>, FontPtr> fonts_;
};

}  // namespace rt::sdl

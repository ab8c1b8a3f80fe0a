// Opened font files, one per file and face, set to the size and underline of each use.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/sdl_handles.h"

namespace rt::sdl_raster {

class FontCache {
public:
    // The face at `pixelSize` pixels per em, underlined or not, until the next call;
    // nullptr when the file will not load, with the reason in `error` if given.
    // Needs TTF_Init.
    _TTF_Font* open(const FontFace& face, int pixelSize, bool underline,
                    std::string* error = nullptr);

private:
    // A file is read and parsed once; changing the size costs only SDL_ttf's glyph cache.
    struct Opened {
        FontPtr font;
        int pixelSize = 0;
        bool underline = false;
    };
    std::map<std::pair<std::string, int>, Opened> fonts_;
};

}  // namespace rt::sdl_raster

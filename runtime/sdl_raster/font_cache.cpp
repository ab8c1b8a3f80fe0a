// Font files opened once, resized for each use.
#include "runtime/sdl_raster/font_cache.h"

#include <SDL_ttf.h>

namespace rt::sdl_raster {

_TTF_Font* FontCache::open(const FontFace& face, int pixelSize, bool underline,
                           std::string* error) {
    auto found = fonts_.find({face.file, face.index});
    if (found == fonts_.end()) {
        // SDL_ttf sizes are points at 72 dpi, which is pixels per em.
        FontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
        if (!font) {
            if (error) *error = TTF_GetError();
            return nullptr;
        }
        // Bold comes from the bold face file; only the underline is drawn by SDL_ttf.
        TTF_SetFontStyle(font.get(), underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
        Opened opened{std::move(font), pixelSize, underline};
        return fonts_.emplace(std::make_pair(face.file, face.index), std::move(opened))
            .first->second.font.get();
    }
    Opened& o = found->second;
    if (o.pixelSize != pixelSize) {
        if (TTF_SetFontSize(o.font.get(), pixelSize) != 0) {
            if (error) *error = TTF_GetError();
            return nullptr;
        }
        o.pixelSize = pixelSize;
    }
    if (o.underline != underline) {
        TTF_SetFontStyle(o.font.get(), underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
        o.underline = underline;
    }
    return o.font.get();
}

}  // namespace rt::sdl_raster

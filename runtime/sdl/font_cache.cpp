#include "runtime/sdl/font_cache.h"

#include <SDL_ttf.h>

namespace rt::sdl {

_TTF_Font* FontCache::open(const FontFace& face, int pixelSize, bool underline,
                           std::string* error) {
    const auto key = std::make_tuple(face.file, face.index, pixelSize, underline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    // SDL_ttf sizes are points at 72 dpi, which is pixels per em.
    FontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
    if (!font) {
        if (error) *error = TTF_GetError();
        return nullptr;
    }
    // Bold comes from the bold face file; only the underline is drawn by SDL_ttf.
    TTF_SetFontStyle(font.get(), underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace rt::sdl

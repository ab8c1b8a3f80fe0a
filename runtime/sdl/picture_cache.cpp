#include "runtime/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace rt::sdl {

SurfacePtr decodePicture(const rt::Picture& picture, std::string* error) {
    const auto bytes = picture.bytes();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(source ? IMG_Load_RW(source, 1) : nullptr);
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    // One format for every picture: icons keep their mask as alpha, bitmaps and
    // photographs become opaque.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb && error) *error = SDL_GetError();
    return argb;
}

PictureTexture PictureCache::get(const rt::Picture& picture) {
    if (picture.empty()) return {};
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry entry{picture, nullptr, 0, 0};
        if (SurfacePtr surface = decodePicture(picture)) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
        }
        found = entries_.emplace(picture.identity(), std::move(entry)).first;
    }
    const Entry& e = found->second;
    return {e.texture.get(), e.width, e.height};
}

}  // namespace rt::sdl

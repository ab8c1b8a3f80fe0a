// Pictures decoded once with SDL_image, kept as surfaces and textures.
#include "runtime/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/host.h"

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

namespace {

// True when every pixel of an ARGB8888 surface has full alpha.
bool opaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// An opaque picture is copied, which gives the same pixels as blending it and costs
// far less: SDL's blend looks at every pixel's alpha.
TexturePtr textureOf(SDL_Renderer* renderer, SDL_Surface* surface, bool isOpaque) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace

PictureCache::Entry* PictureCache::decoded(const rt::Picture& picture) {
    if (picture.empty()) return nullptr;
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry e{picture, nullptr, {}, nullptr, false, {}};
        e.surface = decodePicture(picture, &e.error);
        found = entries_.emplace(picture.identity(), std::move(e)).first;
    }
    return &found->second;
}

PictureCache::Entry* PictureCache::entry(const rt::Picture& picture) {
    Entry* e = decoded(picture);
    if (!e || !e->surface) return nullptr;
    if (!e->texture) {
        e->opaque = opaque(e->surface.get());
        e->texture = textureOf(renderer_, e->surface.get(), e->opaque);
    }
    return e->texture ? e : nullptr;
}

bool PictureCache::decodes(const rt::Picture& picture, std::string* error) {
    const Entry* e = decoded(picture);
    if (!e || e->surface) return true;
    if (error) *error = e->error;
    return false;
}

SDL_Surface* PictureCache::surface(const rt::Picture& picture) {
    Entry* e = decoded(picture);
    return e ? e->surface.get() : nullptr;
}

PictureTexture PictureCache::get(const rt::Picture& picture) {
    Entry* e = entry(picture);
    if (!e) return {};
    return {e->texture.get(), e->surface->w, e->surface->h, e->opaque};
}

PictureTexture PictureCache::scaled(const rt::Picture& picture, int w, int h) {
    Entry* e = entry(picture);
    if (!e || w <= 0 || h <= 0) return {};
    if (w == e->surface->w && h == e->surface->h) return get(picture);
    auto found = e->scaled.find({w, h});
    if (found == e->scaled.end()) {
        if (e->scaled.size() >= rt::ScaledSizesKeptPerPicture) e->scaled.clear();
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        TexturePtr texture;
        if (target) {
            // A plain copy, alpha included: blending here would darken the edges.
            SDL_SetSurfaceBlendMode(e->surface.get(), SDL_BLENDMODE_NONE);
            if (SDL_BlitScaled(e->surface.get(), nullptr, target.get(), nullptr) == 0) {
                texture = textureOf(renderer_, target.get(), false);
            }
        }
        found = e->scaled.emplace(std::make_pair(w, h), std::move(texture)).first;
    }
    if (!found->second) return {};
    return {found->second.get(), w, h};
}

}  // namespace rt::sdl

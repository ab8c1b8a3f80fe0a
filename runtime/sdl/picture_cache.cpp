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

}  // namespace

// An opaque picture is copied, which gives the same pixels as blending it and costs
// far less: SDL's blend looks at every pixel's alpha. Kept in the drawn surface's own
// format, the copy is one of whole rows; in another it converts every pixel.
TexturePtr PictureCache::textureOf(SDL_Surface* surface, bool isOpaque) const {
    SurfacePtr converted;
    if (isOpaque && surface->format->format != drawnFormat_) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, drawnFormat_, 0));
        if (converted) surface = converted.get();
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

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
        e->texture = textureOf(e->surface.get(), e->opaque);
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

namespace {

// A plain copy, alpha included: blending here would darken the edges.
SurfacePtr resizedCopy(SDL_Surface* from, rt::PixelSize to, rt::PictureFilter filter) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return nullptr;
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    const int copied = filter == rt::PictureFilter::Smooth
                           ? SDL_SoftStretchLinear(from, nullptr, target.get(), nullptr)
                           : SDL_BlitScaled(from, nullptr, target.get(), nullptr);
    return copied == 0 ? std::move(target) : nullptr;
}

}  // namespace

SurfacePtr PictureCache::resized(const Entry& e, const rt::PictureSizes& sizes,
                                 rt::PictureFilter filter) {
    SDL_Surface* natural = e.surface.get();
    SurfacePtr fitted;
    if (sizes.fitted != rt::PixelSize{natural->w, natural->h}) {
        fitted = resizedCopy(natural, sizes.fitted, filter);
        if (!fitted) return nullptr;
    }
    SDL_Surface* from = fitted ? fitted.get() : natural;
    if (sizes.drawn == sizes.fitted && fitted) return fitted;
    return resizedCopy(from, sizes.drawn, filter);
}

PictureTexture PictureCache::scaled(const rt::Picture& picture, const rt::PictureSizes& sizes,
                                    rt::PictureFilter filter) {
    Entry* e = entry(picture);
    if (!e || sizes.drawn.w <= 0 || sizes.drawn.h <= 0) return {};
    const rt::PixelSize natural{e->surface->w, e->surface->h};
    if (sizes.drawn == natural && sizes.fitted == natural) return get(picture);
    const auto key = std::make_tuple(sizes.fitted.w, sizes.fitted.h, sizes.drawn.w, sizes.drawn.h,
                                     filter == rt::PictureFilter::Smooth);
    auto found = e->scaled.find(key);
    if (found == e->scaled.end()) {
        if (e->scaled.size() >= rt::ScaledSizesKeptPerPicture) e->scaled.clear();
        TexturePtr texture;
        if (SurfacePtr target = resized(*e, sizes, filter)) {
            texture = textureOf(target.get(), e->opaque);
        }
        found = e->scaled.emplace(key, std::move(texture)).first;
    }
    if (!found->second) return {};
    return {found->second.get(), sizes.drawn.w, sizes.drawn.h, e->opaque};
}

}  // namespace rt::sdl

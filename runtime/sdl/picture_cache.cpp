// Pictures decoded once with SDL_image, kept as surfaces and textures.
#include "runtime/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/host.h"

namespace rt::sdl {

SurfacePtr decodePicture(const rt::Picture& picture, std::string* error) {
    const auto bytes = picture.bytes();
    // SDL reads these bytes in place without copying them, so they must stay valid until the
    // decoding below is done.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the source whether or not the decoding works, so it is not
    // closed here.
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
        // Rows are pitch bytes apart, which can be more than 4 * w, so each row's start is
        // computed from the pitch.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // ARGB8888 keeps alpha in the top byte of the 32-bit value: 0x80FFFFFF >> 24 is 0x80,
            // so that pixel alone makes the picture not opaque.
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// An opaque picture is copied, which gives the same pixels as blending it and costs
// far less: SDL's blend looks at every pixel's alpha.
void setBlendMode(SDL_Texture* texture, bool isOpaque) {
    SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// A plain copy, alpha included: blending here would darken the edges.
bool resizeInto(SDL_Surface* from, SDL_Surface* to, rt::PictureFilter filter) {
    // The mode stays set on `from`, which can be the cached surface itself and not a temporary
    // copy.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    // Both SDL calls return 0 on success. The linear stretch needs 32-bit surfaces of one format,
    // which is why both callers create `to` in the format of `from`.
    return (filter == rt::PictureFilter::Smooth ? SDL_SoftStretchLinear(from, nullptr, to, nullptr)
                                                : SDL_BlitScaled(from, nullptr, to, nullptr)) == 0;
}

SurfacePtr resizedCopy(SDL_Surface* from, rt::PixelSize to, rt::PictureFilter filter) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, from->format->format));
    return target && resizeInto(from, target.get(), filter) ? std::move(target) : nullptr;
}

// Resized straight into a new texture's own pixels.
TexturePtr resizedTexture(SDL_Renderer* renderer, SDL_Surface* from, rt::PixelSize to,
                          rt::PictureFilter filter) {
    const Uint32 format = from->format->format;
    TexturePtr texture(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, to.w, to.h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    // This surface only wraps the locked texture memory and does not own it, so freeing it leaves
    // the pixels alone. The pitch must be the one the lock returned, as the texture's rows may be
    // padded.
    SurfacePtr into(SDL_CreateRGBSurfaceWithFormatFrom(pixels, to.w, to.h, 32, pitch, format));
    const bool resized = into && resizeInto(from, into.get(), filter);
    // Unlocking hands the written pixels to the texture and has to happen even when the resize
    // failed, so the result is kept in a flag until afterwards.
    SDL_UnlockTexture(texture.get());
    return resized ? std::move(texture) : nullptr;
}

}  // namespace

// Finds or creates the entry for a picture's identity. A picture that fails to decode gets an
// entry too, with its reason and no surface, so it is not decoded again on every request. The
// returned pointer stays good while other pictures are added, because map nodes do not move.
PictureCache::Entry* PictureCache::decoded(const rt::Picture& picture) {
    if (picture.empty()) return nullptr;
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry e{picture, nullptr, nullptr, {}, nullptr, false, {}};
        e.surface = decodePicture(picture, &e.error);
        found = entries_.emplace(picture.identity(), std::move(e)).first;
    }
    return &found->second;
}

// Adds the texture on first use, so a picture that is only checked or used as a surface never
// needs one. If making the texture fails, the entry stays without it and the next call tries
// again.
PictureCache::Entry* PictureCache::entry(const rt::Picture& picture) {
    Entry* e = decoded(picture);
    if (!e || !e->surface) return nullptr;
    if (!e->texture) {
        e->opaque = opaque(e->surface.get());
        // In the drawn surface's own format a copy is one of whole rows; in another
        // every pixel is converted.
        if (e->opaque && e->surface->format->format != drawnFormat_) {
            e->drawnFrom.reset(SDL_ConvertSurfaceFormat(e->surface.get(), drawnFormat_, 0));
        }
        e->texture.reset(SDL_CreateTextureFromSurface(renderer_, source(*e)));
        if (e->texture) setBlendMode(e->texture.get(), e->opaque);
    }
    return e->texture ? e : nullptr;
}

bool PictureCache::decodes(const rt::Picture& picture, std::string* error) {
    const Entry* e = decoded(picture);
    // No entry means the empty picture, which counts as decoded.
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

SDL_Surface* PictureCache::source(const Entry& e) {
    return e.drawnFrom ? e.drawnFrom.get() : e.surface.get();
}

// Resizes in up to two steps, first to the fitted size and then to the drawn one. A 32 by 32
// picture fitted to 16 by 16 and drawn at 48 by 48 goes through a 16 by 16 copy and so keeps only
// that much detail. If the fitted size equals the natural or the drawn one, a single resize does
// it.
TexturePtr PictureCache::resized(const Entry& e, const rt::PictureSizes& sizes,
                                 rt::PictureFilter filter) {
    SDL_Surface* from = source(e);
    SurfacePtr fitted;
    if (sizes.fitted != rt::PixelSize{from->w, from->h} && sizes.drawn != sizes.fitted) {
        fitted = resizedCopy(from, sizes.fitted, filter);
        if (!fitted) return nullptr;
        // `fitted` owns this surface and has to live until the texture has been made from it.
        from = fitted.get();
    }
    TexturePtr texture = resizedTexture(renderer_, from, sizes.drawn, filter);
    if (texture) setBlendMode(texture.get(), e.opaque);
    return texture;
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
        // A full set is dropped whole before the new size is added. This destroys the textures
        // handed out earlier for this picture at other sizes, so a result of scaled must be used
        // before the next call for the same picture.
        if (e->scaled.size() >= rt::ScaledSizesKeptPerPicture) e->scaled.clear();
        // A failed resize is stored as a null texture, so the same size is not tried again until
        // the set is cleared.
        found = e->scaled.emplace(key, resized(*e, sizes, filter)).first;
    }
    if (!found->second) return {};
    return {found->second.get(), sizes.drawn.w, sizes.drawn.h, e->opaque};
}

}  // namespace rt::sdl

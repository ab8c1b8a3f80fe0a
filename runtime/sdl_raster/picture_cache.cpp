// Pictures decoded once with SDL_image, kept as surfaces and textures.
#include "runtime/sdl_raster/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>


namespace rt::sdl_raster {

// Turns a picture's encoded bytes into a 32-bit surface and that surface into textures, keeping
// the result of each step in one entry per picture. `decoded` makes the entry with its surface,
// `entry` adds the natural-size texture when one is first wanted, and `scaled` goes on to a
// resized texture, taken from the kept sizes or filled by `slotFor` and `resize`. The counter
// `drawing_` guards what has been handed out: a size stamped with its current value keeps its
// texture until `beginDrawing` raises the counter.
SurfacePtr decodePicture(const rt::Picture& picture, std::string* error) {
    const auto bytes = picture.bytes();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close `source` whether or not the load succeeds, so nothing here
    // closes it. The stream reads `bytes` in place rather than from a copy.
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
        // `pitch` counts bytes and may exceed 4 * w, so the row is found through a byte pointer
        // before it is read as 32-bit pixels.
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
void setBlendMode(SDL_Texture* texture, bool isOpaque) {
    SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Sizes kept for each picture; a drawing shows few of any one picture at once.
constexpr std::size_t SizesKept = 8;
// Textures for resized pictures are made this many pixels wider and taller at a time.
constexpr int RoomStep = 32;

// Rounds up to a multiple of RoomStep by integer division: 33 gives 64 / 32 * 32 = 64, while 32
// gives 63 / 32 * 32 = 32, with nothing to spare.
int withRoom(int pixels) { return (pixels + RoomStep - 1) / RoomStep * RoomStep; }

// A plain copy, alpha included: blending here would darken the edges.
bool resizeInto(SDL_Surface* from, const SDL_Rect& fromArea, SDL_Surface* to,
                const SDL_Rect& toArea, rt::PictureFilter filter) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    // SDL takes the target rectangle as writable and may store the clipped area in it, so the
    // callers' rectangles are copied first.
    SDL_Rect source = fromArea, target = toArea;
    return (filter == rt::PictureFilter::Smooth
                ? SDL_SoftStretchLinear(from, &source, to, &target)
                : SDL_BlitScaled(from, &source, to, &target)) == 0;
}

SDL_Rect whole(const SDL_Surface* s) { return {0, 0, s->w, s->h}; }

}  // namespace

// A picture that fails to decode gets an entry too, with a null surface and the reason, so the
// bytes are not tried again on every call. The pointer stays good as other pictures are added,
// since a std::map does not move its nodes.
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

PictureCache::Entry* PictureCache::entry(const rt::Picture& picture) {
    Entry* e = decoded(picture);
    if (!e || !e->surface) return nullptr;
    if (!e->texture) {
        // Tested on the ARGB8888 surface, because `opaque` reads alpha from the top byte and the
        // drawn format need not have it there.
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

// Falls back to the ARGB8888 surface for a picture with alpha, and also when the conversion to the
// drawn format failed.
SDL_Surface* PictureCache::source(const Entry& e) {
    return e.drawnFrom ? e.drawnFrom.get() : e.surface.get();
}

PictureCache::Resized PictureCache::slotFor(Entry& e, rt::PixelSize drawn) {
    Resized slot;
    if (e.scaled.size() >= SizesKept) {
        auto hasRoom = [&](const Resized& r) {
            return r.room.w >= drawn.w && r.room.h >= drawn.h;
        };
        auto given = e.scaled.end();
        for (auto it = e.scaled.begin(); it != e.scaled.end(); ++it) {
            if (it->second.drawing == drawing_) continue;  // still to be drawn
            // Pairs compare their first member first and false sorts before true, so room
            // outweighs age. With sizes last drawn at 5 (too small) and 7 (large enough), (false,
            // 7) < (true, 5) and the one from 7 is given up.
            if (given == e.scaled.end() ||
                std::make_pair(!hasRoom(it->second), it->second.drawing) <
                    std::make_pair(!hasRoom(given->second), given->second.drawing)) {
                given = it;
            }
        }
        // When every kept size belongs to the current drawing, none is given up and the map grows
        // past SizesKept. One that is given up leaves the map here; `scaled` files its texture
        // under the new key.
        if (given != e.scaled.end()) {
            slot = std::move(given->second);
            e.scaled.erase(given);
        }
    }
    // Also reached with a slot whose earlier resize failed and left no texture. A texture handed
    // on needs no new blend mode or format, as it stays with the same picture.
    if (!slot.texture || slot.room.w < drawn.w || slot.room.h < drawn.h) {
        slot.texture.reset();
        slot.room = {withRoom(drawn.w), withRoom(drawn.h)};
        slot.texture.reset(SDL_CreateTexture(renderer_, source(e)->format->format,
                                             SDL_TEXTUREACCESS_STREAMING, slot.room.w,
                                             slot.room.h));
        if (slot.texture) setBlendMode(slot.texture.get(), e.opaque);
        ++counts_.texturesMade;
    } else {
        ++counts_.texturesHandedOn;
    }
    return slot;
}

// Resized straight into the texture's own pixels, through the fitted size where the
// command asks for one.
bool PictureCache::resize(const Entry& e, const rt::PictureSizes& sizes,
                          rt::PictureFilter filter, SDL_Texture* into) {
    SDL_Surface* from = source(e);
    SDL_Rect fromArea = whole(from);
    // The detour is taken only when both steps change the size. A 64x64 picture fitted to 40x40
    // and drawn at 80x80 is resized twice; with fitted 64x64, or with drawn also 40x40, once is
    // enough.
    if (sizes.fitted != rt::PixelSize{from->w, from->h} && sizes.drawn != sizes.fitted) {
        // `fitted_` is scratch space shared by all pictures, so it is replaced when too small or
        // in another format. It may be larger than this picture needs, hence the explicit
        // `fittedArea` from here on.
        if (!fitted_ || fitted_->w < sizes.fitted.w || fitted_->h < sizes.fitted.h ||
            fitted_->format->format != from->format->format) {
            fitted_.reset(SDL_CreateRGBSurfaceWithFormat(0, withRoom(sizes.fitted.w),
                                                         withRoom(sizes.fitted.h), 32,
                                                         from->format->format));
            if (!fitted_) return false;
        }
        const SDL_Rect fittedArea{0, 0, sizes.fitted.w, sizes.fitted.h};
        if (!resizeInto(from, fromArea, fitted_.get(), fittedArea, filter)) return false;
        from = fitted_.get();
        fromArea = fittedArea;
    }
    const SDL_Rect drawnArea{0, 0, sizes.drawn.w, sizes.drawn.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(into, &drawnArea, &pixels, &pitch) != 0) return false;
    // This surface only wraps the locked pixels and does not own them. `pitch` is the texture's,
    // which steps over the spare room at the end of each row.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(pixels, drawnArea.w, drawnArea.h, 32,
                                                         pitch, from->format->format));
    const bool resized =
        target && resizeInto(from, fromArea, target.get(), whole(target.get()), filter);
    // The lock is released on failure as well; the pixels written reach the texture through this
    // call.
    SDL_UnlockTexture(into);
    return resized;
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
        Resized slot = slotFor(*e, sizes.drawn);
        // A failed resize is kept as a null texture under its key, so the same size draws nothing
        // instead of being tried again each time.
        if (slot.texture && !resize(*e, sizes, filter, slot.texture.get())) slot.texture.reset();
        found = e->scaled.emplace(key, std::move(slot)).first;
    }
    // Stamped on a hit as well as on a new size: this keeps `slotFor` from giving the texture away
    // later in the same drawing.
    found->second.drawing = drawing_;
    if (!found->second.texture) return {};
    return {found->second.texture.get(), sizes.drawn.w, sizes.drawn.h, e->opaque};
}

}  // namespace rt::sdl_raster

// Pictures decoded from their encoded bytes with SDL_image, kept by identity.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "runtime/draw_list.h"
#include "runtime/picture.h"
#include "runtime/sdl_raster/sdl_handles.h"

namespace rt::sdl_raster {

// The picture as an ARGB8888 surface (transparent pixels with alpha 0); nullptr
// when the bytes will not decode, with SDL_image's reason in `error` if given.
SurfacePtr decodePicture(const rt::Picture& picture, std::string* error = nullptr);

struct PictureTexture {
    SDL_Texture* texture = nullptr;  // nullptr: draws nothing
    int width = 0, height = 0;       // the pixels to draw, from the texture's top-left
    bool opaque = false;             // no pixel lets what is beneath show through
};

class PictureCache {
public:
    // `drawnFormat` is the pixel format of the surface the renderer draws into: opaque
    // pictures are kept in it, so that drawing one is a plain copy of its rows.
    PictureCache(SDL_Renderer* renderer, std::uint32_t drawnFormat)
        : renderer_(renderer), drawnFormat_(drawnFormat) {}

    // Decodes the picture once and keeps it; false when it will not decode, with
    // SDL_image's reason in `error` if given. The empty picture decodes.
    bool decodes(const rt::Picture& picture, std::string* error = nullptr);
    // The decoded picture itself (for the window's icon); nullptr as for `get`.
    SDL_Surface* surface(const rt::Picture& picture);
    // The texture of a picture; the empty picture, or one that will not decode, has none.
    PictureTexture get(const rt::Picture& picture);
    // The picture at the sizes a command gives (`rt::pictureSizes`), made once and then
    // drawn unscaled: SDL's scaled copy loses whole rows when the copy is clipped.
    // A few sizes are kept for each picture; past them, the one drawn longest ago gives
    // its texture to the new size. What `scaled` returned stays as it was until the next
    // `beginDrawing`.
    PictureTexture scaled(const rt::Picture& picture, const rt::PictureSizes& sizes,
                          rt::PictureFilter filter);
    // A new drawing starts: sizes made for the last one may now be replaced.
    void beginDrawing() { ++drawing_; }

    // How the resized pictures' textures came about: made new, or handed on from a kept
    // size to another.
    struct Counts {
        int texturesMade = 0;
        int texturesHandedOn = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    // One size of a picture, in the top-left corner of a texture that may be larger:
    // a texture is made with room to spare, so that a picture growing a pixel at a
    // time (the about screen's face) is resized into the same one.
    struct Resized {
        TexturePtr texture;  // null when the resize failed
        rt::PixelSize room;
        std::uint64_t drawing = 0;  // the last drawing it was handed out for
    };
    struct Entry {
        rt::Picture keepAlive;  // holds the identity so that it cannot be reused
        SurfacePtr surface;
        SurfacePtr drawnFrom;  // an opaque picture in the drawn surface's format
        std::string error;   // why `surface` is missing
        TexturePtr texture;  // made when first drawn
        bool opaque = false;
        // By the fitted and the drawn size, and whether smoothed.
        std::map<std::tuple<int, int, int, int, bool>, Resized> scaled;
    };
    Entry* decoded(const rt::Picture& picture);  // nullptr for the empty picture
    Entry* entry(const rt::Picture& picture);    // with its texture; nullptr when none
    static SDL_Surface* source(const Entry& e);  // what it is drawn and resized from
    // A texture with room for `drawn`: the kept size drawn longest ago (one with room
    // first) once enough are kept, else a new one.
    Resized slotFor(Entry& e, rt::PixelSize drawn);
    bool resize(const Entry& e, const rt::PictureSizes& sizes, rt::PictureFilter filter,
                SDL_Texture* into);

    SDL_Renderer* renderer_;
    std::uint32_t drawnFormat_;
    std::map<const void*, Entry> entries_;
    std::uint64_t drawing_ = 0;
    SurfacePtr fitted_;  // where a picture is resized to its fitted size on the way
    Counts counts_;
};

}  // namespace rt::sdl_raster

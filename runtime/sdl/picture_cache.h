// Pictures decoded from their encoded bytes with SDL_image, kept by identity.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "runtime/draw_list.h"
#include "runtime/picture.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

// The picture as an ARGB8888 surface (transparent pixels with alpha 0); nullptr
// when the bytes will not decode, with SDL_image's reason in `error` if given.
SurfacePtr decodePicture(const rt::Picture& picture, std::string* error = nullptr);

struct PictureTexture {
    SDL_Texture* texture = nullptr;  // nullptr: draws nothing
    int width = 0, height = 0;       // natural size in pixels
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
    PictureTexture scaled(const rt::Picture& picture, const rt::PictureSizes& sizes,
                          rt::PictureFilter filter);

private:
    struct Entry {
        rt::Picture keepAlive;  // holds the identity so that it cannot be reused
        SurfacePtr surface;
        SurfacePtr drawnFrom;  // an opaque picture in the drawn surface's format
        std::string error;   // why `surface` is missing
        TexturePtr texture;  // made when first drawn
        bool opaque = false;
        // By the fitted and the drawn size, and whether smoothed.
        std::map<std::tuple<int, int, int, int, bool>, TexturePtr> scaled;
    };
    Entry* decoded(const rt::Picture& picture);  // nullptr for the empty picture
    Entry* entry(const rt::Picture& picture);    // with its texture; nullptr when none
    static SDL_Surface* source(const Entry& e);  // what it is drawn and resized from
    TexturePtr resized(const Entry& e, const rt::PictureSizes& sizes, rt::PictureFilter filter);

    SDL_Renderer* renderer_;
    std::uint32_t drawnFormat_;
    std::map<const void*, Entry> entries_;
};

}  // namespace rt::sdl

/*
 * Decodes picture bytes with SDL_image, converts the surface to ARGB8888 and copies it into a
 * vector, so the result outlives both surfaces. A failed step throws with SDL's own message.
 */
#include "sdl_decoded.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace pictures_test {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

SdlDecoded decodeWithSdl(std::span<const unsigned char> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream itself, on failure too, so it is not freed here.
    SurfacePtr loaded(IMG_Load_RW(stream, 1));
    if (!loaded) {
        throw std::runtime_error(std::string("IMG_Load_RW failed: ") + IMG_GetError());
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw std::runtime_error(std::string("SDL_ConvertSurfaceFormat failed: ") + SDL_GetError());
    }
    SdlDecoded decoded;
    decoded.width = argb->w;
    decoded.height = argb->h;
    decoded.loadedFormat = loaded->format->format;
    decoded.argb.resize(std::size_t(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are copied one at a time because pitch, the byte length of a surface row, may be
        // more than width times 4.
        std::memcpy(&decoded.argb[std::size_t(y) * argb->w],
                    static_cast<const char*>(argb->pixels) + y * argb->pitch,
                    std::size_t(argb->w) * 4);
    }
    return decoded;
}

}  // namespace pictures_test

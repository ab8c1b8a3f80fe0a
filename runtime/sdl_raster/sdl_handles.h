// Owning handles for SDL objects, with the SDL types only declared here.
#pragma once

#include <memory>

// Lets other headers hold SDL objects in unique_ptrs without including SDL, since a pointer needs
// only a declared type. One stateless deleter serves every handle, overload resolution choosing
// the release call. Textures must go before their renderer, which frees its remaining ones.
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;
struct _TTF_Font;

namespace rt::sdl_raster {

struct SdlDeleter {
    void operator()(SDL_Surface* p) const;
    void operator()(SDL_Texture* p) const;
    void operator()(SDL_Renderer* p) const;
    void operator()(SDL_Window* p) const;
    void operator()(_TTF_Font* p) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<_TTF_Font, SdlDeleter>;

}  // namespace rt::sdl_raster

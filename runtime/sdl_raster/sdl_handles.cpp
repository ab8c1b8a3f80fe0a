// Owning handles for SDL's objects.
#include "runtime/sdl_raster/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace rt::sdl_raster {

// Hands each object back through its own library's release call. A unique_ptr skips its deleter
// when null, so these overloads receive only live objects from the handles.
void SdlDeleter::operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
void SdlDeleter::operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
void SdlDeleter::operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
void SdlDeleter::operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
void SdlDeleter::operator()(_TTF_Font* p) const { TTF_CloseFont(p); }

}  // namespace rt::sdl_raster

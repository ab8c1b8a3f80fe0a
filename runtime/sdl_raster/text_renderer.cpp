// Captions drawn once per font, size and width, as white textures tinted when copied.
#include "runtime/sdl_raster/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "runtime/text_layout.h"

namespace rt::sdl_raster {

namespace {
// Captions change as the game goes (scores, status lines); past this many the cache
// starts again rather than grow for ever.
constexpr std::size_t MaxBlocks = 256;
}  // namespace

// Looks a caption up by everything that shapes its lines and renders it on a miss; colour is left
// out of the key because the textures are white. `blocks_` holds plain pointers into the textures
// that `textures_` owns, so the two are always cleared together. The returned reference lasts
// until a miss finds the cache full.
const TextBlock& TextRenderer::layout(const rt::Font& font, int sizePixels,
                                      const std::string& caption, int widthPx,
                                      rt::Alignment alignment) {
    Key key{font.name, sizePixels, font.bold, font.underline, font.charset, caption, widthPx,
            alignment};
    auto found = blocks_.find(key);
    if (found != blocks_.end()) return found->second;
    if (blocks_.size() >= MaxBlocks) {
        blocks_.clear();
        textures_.clear();
    }
    return blocks_.emplace(std::move(key), render(font, sizePixels, caption, widthPx, alignment))
        .first->second;
}

TextBlock TextRenderer::render(const rt::Font& font, int sizePixels, const std::string& caption,
                               int widthPx, rt::Alignment alignment) {
    TextBlock block;
    const std::optional<FontFace> face = chooser_.choose(font, caption);
    // The empty block is cached like any other, so a caption without a font is not looked up again
    // each time.
    if (!face) return block;
    TTF_Font* ttf = fonts_.open(*face, sizePixels, font.underline);
    if (!ttf) return block;

    const auto measure = [ttf](std::string_view text) {
        int w = 0, h = 0;
        // A string_view need not end in a null character, which TTF_SizeUTF8 relies on, hence the
        // copy.
        TTF_SizeUTF8(ttf, std::string(text).c_str(), &w, &h);
        return w;
    };
    for (const rt::PlacedLine& placed :
         rt::layOutText(caption, widthPx, alignment, TTF_FontHeight(ttf), measure)) {
        SurfacePtr surface(
            TTF_RenderUTF8_Blended(ttf, placed.text.c_str(), SDL_Color{255, 255, 255, 255}));
        // A line that cannot be drawn is left out; the others keep the places already worked out.
        if (!surface) continue;
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // The plain pointer is taken before the handle moves into `textures_`, and the move does
        // not change it.
        block.lines.push_back({texture.get(), placed.x, placed.y, surface->w, surface->h});
        textures_.push_back(std::move(texture));
    }
    return block;
}

}  // namespace rt::sdl_raster

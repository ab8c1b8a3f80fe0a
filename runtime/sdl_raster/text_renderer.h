// A label's caption as textures: the font chosen for it, laid out by the core's rule
// (runtime/text_layout.h), each line drawn once in white and tinted when copied.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/appearance.h"
#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/sdl_handles.h"

namespace rt::sdl_raster {

struct TextLine {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;  // from the label's top-left
    int width = 0, height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontChooser& chooser, FontCache& fonts)
        : renderer_(renderer), chooser_(chooser), fonts_(fonts) {}

    // The caption at `sizePixels` laid out for a label `widthPx` wide. Empty when no
    // installed font can draw it (the start-up check reports that before anything shows).
    const TextBlock& layout(const rt::Font& font, int sizePixels, const std::string& caption,
                            int widthPx, rt::Alignment alignment);

private:
    TextBlock render(const rt::Font& font, int sizePixels, const std::string& caption, int widthPx,
                     rt::Alignment alignment);

    using Key =
        std::tuple<std::string, int, bool, bool, rt::Charset, std::string, int, rt::Alignment>;
    SDL_Renderer* renderer_;
    FontChooser& chooser_;
    FontCache& fonts_;
    std::map<Key, TextBlock> blocks_;
    std::vector<TexturePtr> textures_;
};

}  // namespace rt::sdl_raster

// One open font file serves every size and underline of its face.
#include "runtime/sdl_raster/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/sdl_raster/font_choice.h"

namespace {

// Equality covers the line height and size as well as the pixels.
struct Drawn {
    int w = 0, h = 0, lineHeight = 0;
    std::vector<Uint8> pixels;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

Drawn draw(TTF_Font* font, const char* text) {
    Drawn d;
    // A missing font gives an empty result, which equals any other empty one, so the test has to
    // check separately that something was drawn.
    if (!font) return d;
    d.lineHeight = TTF_FontHeight(font);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return d;
    d.w = s->w, d.h = s->h;
    // Only the w * 4 bytes of pixels in each row are copied, as padding up to the pitch could
    // differ between equal pictures.
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        d.pixels.insert(d.pixels.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return d;
}

TEST(FontCache, EachSizeAndUnderlineOfASharedFileDrawsAsAFontOpenedForItAlone) {
    rt::sdl_raster::FontChooser chooser;
    const auto face = chooser.choose(rt::Font{"Tahoma", 9, true, false}, "Ваш ход");
    ASSERT_TRUE(face);
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The order goes back to 12 px after other sizes and switches the underline both ways, so
        // a setting left over from an earlier use would show.
        struct Use {
            int pixelSize;
            bool underline;
        } uses[] = {{12, false}, {29, true}, {19, false}, {12, false}, {12, true}, {29, false}};
        // The inner block ends the shared cache's life before TTF_Quit.
        rt::sdl_raster::FontCache shared;
        for (const Use& use : uses) {
            SCOPED_TRACE(::testing::Message()
                         << use.pixelSize << (use.underline ? " underlined" : ""));
            const Drawn viaShared =
                draw(shared.open(*face, use.pixelSize, use.underline), "Ваш ход");
            rt::sdl_raster::FontCache alone;
            const Drawn viaAlone = draw(alone.open(*face, use.pixelSize, use.underline), "Ваш ход");
            ASSERT_GT(viaAlone.w, 0);
            EXPECT_EQ(viaShared, viaAlone);
        }
    }
    TTF_Quit();
}

}  // namespace

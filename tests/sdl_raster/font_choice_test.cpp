/*
 * Checks which installed font file stands in for a face name, given the weight wanted and the text
 * to be drawn. The tests ask a FontChooser for a face, then look at the family and file it
 * returns, at the weight fontconfig reads from that file, or at the glyphs SDL_ttf finds once a
 * FontCache has opened it. The results depend on the fonts installed on the machine. SDL_ttf has
 * to be started before a face is opened and the cache emptied before it is shut down.
 */
#include "runtime/sdl_raster/font_choice.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "runtime/font_substitutes.h"
#include "runtime/sdl_raster/font_cache.h"

namespace {

using rt::sdl_raster::FontChooser;
using rt::sdl_raster::FontFace;

rt::Font font(const char* name, bool bold) { return rt::Font{name, 9, bold, false}; }

// The weight fontconfig gives a font file.
int weightOf(const FontFace& face) {
    // Stays -1 when the file cannot be read, which fails both weight checks.
    int weight = -1;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()), face.index,
                                   nullptr, nullptr);
    if (p) FcPatternGetInteger(p, FC_WEIGHT, 0, &weight), FcPatternDestroy(p);
    return weight;
}

// The second row shows that letter case in the name does not matter, the last that an unknown name
// still gets a font.
TEST(FontChoice, EachFaceNameGoesToItsFirstInstalledSubstitute) {
    FontChooser chooser;
    ASSERT_TRUE(chooser.ready());
    struct Case {
        const char* face;
        const char* text;
        const char* family;
    } cases[] = {
        {"Comic Sans MS", "Kelvoru", "Comic Neue"},
        {"comic sans ms", "About", "Comic Neue"},
        {"Times New Roman", "0", "Liberation Serif"},
        {"MS Serif", "От", "Liberation Serif"},
        {"MS Sans Serif", "Ваш ход", "Liberation Sans"},
        {"Tahoma", "Комп", "Liberation Sans"},
        {"No Such Face", "x", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const auto chosen = chooser.choose(font(c.face, true), c.text);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->family, c.family);
    }
}

TEST(FontChoice, CyrillicInAComicFaceFallsToASansThatHasIt) {
    FontChooser chooser;
    const auto chosen = chooser.choose(font("Comic Sans MS", true), "Назад");
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen->family, "Comic Neue") << "Comic Neue has no Cyrillic";

    ASSERT_EQ(TTF_Init(), 0);
    rt::sdl_raster::FontCache fonts;
    TTF_Font* ttf = fonts.open(*chosen, 19, true);
    ASSERT_NE(ttf, nullptr);
    // UTF-32 makes each element one whole code point, as the glyph lookup needs.
    for (char32_t c : std::u32string(U"Назад")) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, c)) << std::hex << static_cast<unsigned>(c);
    }
    // The variable outlives TTF_Quit, so an empty cache replaces its contents first.
    fonts = rt::sdl_raster::FontCache();
    TTF_Quit();
}

TEST(FontChoice, BoldAndRegularComeFromTheirOwnFaceFiles) {
    FontChooser chooser;
    for (const char* face : {"Comic Sans MS", "Tahoma", "Times New Roman"}) {
        SCOPED_TRACE(face);
        const auto bold = chooser.choose(font(face, true), "Kelvoru");
        const auto regular = chooser.choose(font(face, false), "Kelvoru");
        ASSERT_TRUE(bold && regular);
        EXPECT_NE(bold->file, regular->file);
        EXPECT_GE(weightOf(*bold), FC_WEIGHT_BOLD);
        EXPECT_EQ(weightOf(*regular), FC_WEIGHT_REGULAR)
            << regular->file;  // not Light, not Condensed
    }
}

// One uncovered character is enough to refuse the whole text, though its Latin part alone would
// find a font.
TEST(FontChoice, TextNoSubstituteCoversFindsNothing) {
    FontChooser chooser;
    EXPECT_FALSE(chooser.choose(font("Comic Sans MS", false), "Kelvoru 漢"));
    EXPECT_FALSE(chooser.choose(font("Comic Sans MS", false), "\xFF"));  // not UTF-8
}

TEST(FontChoice, SubstitutesAndTheirPackages) {
    const auto families = rt::substituteFamilies("MS Serif");
    EXPECT_EQ(rt::sdl_raster::packagesFor(families),
              (std::vector<std::string>{"fonts-liberation2", "fonts-dejavu-core"}));
}

}  // namespace

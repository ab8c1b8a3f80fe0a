// The start-up checks of pictures and fonts, each naming the package that mends it.
#include "runtime/sdl_raster/resources_check.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/font_substitutes.h"
#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/picture_cache.h"

namespace rt::sdl_raster {
namespace {

// Tries each resource the way drawing will use it, and turns a refusal into a Failure that pairs
// what went wrong with what to do about it. An empty optional means the check passed. The picture
// and text checks go through the caches themselves, and the text check first asks the chooser for
// a face and then opens that face's file, so the two ways a caption can fail get separate advice.
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    // The separator goes in only once something has been written, so {"a", "b"} with ", " gives
    // "a, b" and an empty list gives an empty string.
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

}  // namespace

std::optional<Failure> checkFontconfig(const FontChooser& chooser) {
    // Asked first, because a search for fonts says nothing useful until a configuration is loaded.
    if (!chooser.ready()) {
        return Failure{"fontconfig could not load its configuration",
                       "install fontconfig (sudo apt-get install fontconfig)"};
    }
    if (chooser.findsAnyFont()) return std::nullopt;
    // Installing fonts mends nothing here: the configuration looks for none.
    if (const char* file = std::getenv("FONTCONFIG_FILE"); file && *file) {
        // Reached only for a variable that is set and not empty; an empty value falls through to
        // the general advice below.
        return Failure{std::string("fontconfig finds no fonts at all: its configuration "
                                   "FONTCONFIG_FILE=") +
                           file + " names no directory that holds any",
                       "unset FONTCONFIG_FILE, or name the font directories in that file "
                       "(<dir>/usr/share/fonts</dir>)"};
    }
    return Failure{
        "fontconfig finds no fonts at all: its configuration names no directory "
        "that holds any",
        "restore fontconfig's configuration (sudo apt-get install --reinstall "
        "fontconfig-config), or name the font directories in ~/.config/fontconfig/"
        "fonts.conf"};
}

std::optional<Failure> checkPicture(PictureCache& pictures, const rt::Picture& p) {
    std::string why;
    // The empty picture passes here, as `decodes` counts it as decoded. `why` is filled only on
    // failure.
    if (pictures.decodes(p, &why)) return std::nullopt;
    return Failure{"cannot decode the picture " + p.name() + ": " + why,
                   "reinstall libsdl2-image-2.0-0 (sudo apt-get install --reinstall "
                   "libsdl2-image-2.0-0), which decodes icons, bitmaps and JPEG"};
}

std::optional<Failure> checkText(FontChooser& chooser, FontCache& fonts, const rt::Font& font,
                                 int sizePixels, const std::string& text) {
    const std::optional<FontFace> face = chooser.choose(font, text);
    if (!face) {
        // Worked out only for the message: the families show what was tried, and the packages come
        // from that same list.
        const std::vector<std::string> families = substituteFamilies(font.name);
        const std::string packages = joined(packagesFor(families), " ");
        return Failure{"no installed font can draw \"" + text + "\" for the face \"" + font.name +
                           "\"" + (font.bold ? " (bold)" : "") + "; tried " +
                           joined(families, ", "),
                       "install the fonts: sudo apt-get install " + packages};
    }
    std::string why;
    // The opened font is not used here, only whether there is one. Size and underline are passed
    // on so that the font opened is the one the caption asks for.
    if (!fonts.open(*face, sizePixels, font.underline, &why)) {
        return Failure{"cannot load the font file " + face->file + ": " + why,
                       "reinstall the fonts: sudo apt-get install --reinstall " +
                           joined(packagesFor({face->family}), " ")};
    }
    return std::nullopt;
}

}  // namespace rt::sdl_raster

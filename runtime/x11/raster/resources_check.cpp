// The start-up checks of pictures and fonts, each naming the package that mends it.
#include "runtime/x11/raster/resources_check.h"

#include <vector>

#include "runtime/x11/raster/font_cache.h"
#include "runtime/x11/raster/font_choice.h"
#include "runtime/x11/raster/picture_cache.h"

namespace rt::x11::raster {
namespace {

// The separator goes in front of an item once `out` holds something, so "a" and "b" with ", " give
// "a, b", one item stands alone and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

}  // namespace

std::optional<Failure> checkFontconfig(const FontChooser& chooser) {
    if (chooser.ready()) return std::nullopt;
    return Failure{"fontconfig could not load its configuration",
                   "install fontconfig (sudo apt-get install fontconfig)"};
}

// An empty result means the check passed. On failure `why` carries the decoder's reason into the
// message.
std::optional<Failure> checkPicture(PictureCache& pictures, const rt::Picture& p) {
    std::string why;
    if (pictures.decodes(p, &why)) return std::nullopt;
    return Failure{"cannot decode the picture " + p.name() + ": " + why,
                   "reinstall libsdl2-image-2.0-0 (sudo apt-get install --reinstall "
                   "libsdl2-image-2.0-0), which decodes icons, bitmaps and JPEG"};
}

// Two steps that fail apart: first a face is chosen for this very text, then its file is opened at
// the size and underline asked for. Each has its own remedy.
std::optional<Failure> checkText(FontChooser& chooser, FontCache& fonts, const rt::Font& font,
                                 int sizePixels, const std::string& text) {
    const std::optional<FontFace> face = chooser.choose(font, text);
    if (!face) {
        // The families are worked out only on failure, and the packages come from that same list,
        // so the advice matches the names shown as tried.
        const std::vector<std::string> families = substituteFamilies(font.name);
        const std::string packages = joined(packagesFor(families), " ");
        return Failure{"no installed font can draw \"" + text + "\" for the face \"" + font.name +
                           "\"" + (font.bold ? " (bold)" : "") + "; tried " +
                           joined(families, ", "),
                       "install the fonts: sudo apt-get install " + packages};
    }
    std::string why;
    // A face was found here, so only the packages of its own family are named, not those of every
    // substitute.
    if (!fonts.open(*face, sizePixels, font.underline, &why)) {
        return Failure{"cannot load the font file " + face->file + ": " + why,
                       "reinstall the fonts: sudo apt-get install --reinstall " +
                           joined(packagesFor({face->family}), " ")};
    }
    return std::nullopt;
}

}  // namespace rt::x11::raster

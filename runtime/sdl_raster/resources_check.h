// Before the window shows: a picture decodes, and a caption has an installed font that
// can draw all of its characters.
#pragma once

#include <optional>
#include <string>

#include "runtime/appearance.h"
#include "runtime/failure.h"
#include "runtime/picture.h"

namespace rt::sdl_raster {

class FontChooser;
class FontCache;
class PictureCache;

// Fontconfig loaded its configuration.
std::optional<Failure> checkFontconfig(const FontChooser& chooser);

// What each check decodes and opens stays in `pictures` and `fonts` for the drawing.
std::optional<Failure> checkPicture(PictureCache& pictures, const rt::Picture& picture);
// Needs TTF_Init.
std::optional<Failure> checkText(FontChooser& chooser, FontCache& fonts, const rt::Font& font,
                                 int sizePixels, const std::string& text);

}  // namespace rt::sdl_raster

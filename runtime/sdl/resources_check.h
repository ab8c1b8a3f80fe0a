// Before the window shows: every picture the form holds decodes, and every caption
// has an installed font that can draw all of its characters.
#pragma once

#include <optional>

#include "runtime/failure.h"

namespace rt {
class Form;
}

namespace rt::sdl {

class FontChooser;
class FontCache;
class PictureCache;

// Needs TTF_Init. Looks at hidden controls too: they show later. What it decodes and
// opens stays in `pictures` and `fonts` for the drawing.
std::optional<Failure> checkResources(const rt::Form& form, FontChooser& chooser, FontCache& fonts,
                                      PictureCache& pictures);

}  // namespace rt::sdl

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

// Needs TTF_Init. Looks at hidden controls too: they show later.
std::optional<Failure> checkResources(const rt::Form& form, FontChooser& chooser, FontCache& fonts);

}  // namespace rt::sdl

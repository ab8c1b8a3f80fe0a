// Which face draws a caption: our own list of substitutes for each face a control
// names, tried in order against the faces a host has.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/appearance.h"

namespace rt {

// The families to try for a face name, best first; always ends in a plain sans.
std::vector<std::string> substituteFamilies(std::string_view faceName);

// Whether the host has `family` at the weight asked for (bold from a bold face, never
// a regular one smeared) with every character of `utf8Text` but control characters.
using FaceCovers =
    std::function<bool(const std::string& family, bool bold, std::string_view utf8Text)>;

// The first substitute family for the font that covers the text; none when no
// substitute does.
std::optional<std::string> chooseFamily(const Font& font, std::string_view utf8Text,
                                        const FaceCovers& covers);

}  // namespace rt

#pragma once

#include <cstdint>
#include <vector>

namespace picgen {

// One single-image .ico for each image in an .ico file, so a loader that only
// ever decodes one image of a file can show them all.
std::vector<std::vector<std::uint8_t>> splitIcon(const std::vector<std::uint8_t>& icon);

}  // namespace picgen

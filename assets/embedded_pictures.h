#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Every picture file of the game, compiled in from assets/; in the web build named only
// (no bytes: the page serves the files).
std::span<const EmbeddedFile> allPictures();

// By file name, e.g. "face0.ico"; asserts the name exists.
const EmbeddedFile& picture(std::string_view name);

}  // namespace assets

#include "assets/embedded_pictures.h"

#include <cstdio>
#include <cstdlib>

#include "embedded_picture_table.h"

namespace assets {

std::span<const EmbeddedFile> allPictures() { return pictureTable(); }

const EmbeddedFile& picture(std::string_view name) {
    for (const EmbeddedFile& file : pictureTable()) {
        if (name == file.name) {
            return file;
        }
    }
    // A missing name is a build mistake, so stop in release builds too.
    // fputs, not fprintf: printf's formatting is some 10 KB of the web build's code.
    std::fputs("assets::picture: no embedded picture named \"", stderr);
    std::fwrite(name.data(), 1, name.size(), stderr);
    std::fputs("\"\n", stderr);
    std::abort();
}

}  // namespace assets

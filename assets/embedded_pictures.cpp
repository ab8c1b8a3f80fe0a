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
    std::fprintf(stderr, "assets::picture: no embedded picture named \"%.*s\"\n", int(name.size()),
                 name.data());
    std::abort();
}

}  // namespace assets

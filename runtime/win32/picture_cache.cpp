// Decoded pictures by identity, and their scaled copies by size.
#include "runtime/win32/picture_cache.h"

#include "runtime/host.h"

namespace rt::win32 {
PictureCache::Entry* PictureCache::entry(const rt::Picture& picture) {
    if (picture.empty()) return nullptr;
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry entry{picture, decoder_.decode(picture.bytes()), {}};
        found = entries_.emplace(picture.identity(), std::move(entry)).first;
    }
    return found->second.decoded ? &found->second : nullptr;
}

const DecodedPicture* PictureCache::get(const rt::Picture& picture) {
    Entry* e = entry(picture);
    return e ? e->decoded.get() : nullptr;
}

const DecodedPicture* PictureCache::scaled(const rt::Picture& picture, int width, int height) {
    Entry* e = entry(picture);
    if (!e) return nullptr;
    if (width == e->decoded->width() && height == e->decoded->height()) return e->decoded.get();
    auto found = e->sizes.find({width, height});
    if (found == e->sizes.end()) {
        if (e->sizes.size() >= rt::ScaledSizesKeptPerPicture) e->sizes.clear();
        found =
            e->sizes
                .emplace(std::make_pair(width, height), decoder_.scaled(*e->decoded, width, height))
                .first;
    }
    return found->second.get();
}

}  // namespace rt::win32

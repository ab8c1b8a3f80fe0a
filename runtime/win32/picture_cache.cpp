#include "runtime/win32/picture_cache.h"

namespace rt::win32 {

const DecodedPicture* PictureCache::get(const rt::Picture& picture) {
    if (picture.empty()) return nullptr;
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry entry{picture, decoder_.decode(picture.bytes())};
        found = entries_.emplace(picture.identity(), std::move(entry)).first;
    }
    return found->second.decoded.get();
}

}  // namespace rt::win32

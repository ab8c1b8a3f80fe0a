// Pictures' bitmaps by identity, and their scaled copies by size.
#include "runtime/win32/picture_cache.h"

#include <cstddef>

namespace rt::win32 {
namespace {

// A growing picture (the face in the about screen's flight) asks for a new size on
// every step; past this many sizes of one picture the old ones go.
constexpr std::size_t SizesKept = 128;

}  // namespace

// A failed decode is kept too, with a null bitmap and its reason, so a broken picture is tried
// once and later calls answer from the map. The pointer stays valid while other pictures are
// added, because a std::map does not move its nodes.
PictureCache::Entry* PictureCache::decodedEntry(const rt::Picture& picture) {
    if (picture.empty()) return nullptr;
    auto found = entries_.find(picture.identity());
    if (found == entries_.end()) {
        Entry entry{picture, nullptr, {}, {}};
        entry.decoded = pictureBitmap(picture, &entry.error);
        found = entries_.emplace(picture.identity(), std::move(entry)).first;
    }
    return &found->second;
}

PictureCache::Entry* PictureCache::entry(const rt::Picture& picture) {
    Entry* e = decodedEntry(picture);
    return e && e->decoded ? e : nullptr;
}

// The empty picture has no entry and so counts as decoding; `error` is written only when false is
// returned.
bool PictureCache::decodes(const rt::Picture& picture, std::string* error) {
    const Entry* e = decodedEntry(picture);
    if (!e || e->decoded) return true;
    if (error) *error = e->error;
    return false;
}

const DecodedPicture* PictureCache::get(const rt::Picture& picture) {
    Entry* e = entry(picture);
    return e ? e->decoded.get() : nullptr;
}

// The result belongs to the cache. A later call for the same picture at a new size may drop the
// stored copies, so use the pointer before asking again.
const DecodedPicture* PictureCache::scaled(const rt::Picture& picture,
                                           const rt::PictureSizes& sizes,
                                           rt::PictureFilter filter) {
    Entry* e = entry(picture);
    if (!e || sizes.drawn.w <= 0 || sizes.drawn.h <= 0) return nullptr;
    const DecodedPicture& natural = *e->decoded;
    const rt::PixelSize own{natural.width(), natural.height()};
    // Both sizes must match: a 32 x 32 picture fitted to 16 x 16 and drawn at 32 x 32 has to go
    // through the smaller size.
    if (sizes.fitted == own && sizes.drawn == own) return e->decoded.get();
    const bool smooth = filter == rt::PictureFilter::Smooth;
    const auto key =
        std::make_tuple(sizes.fitted.w, sizes.fitted.h, sizes.drawn.w, sizes.drawn.h, smooth);
    auto found = e->sizes.find(key);
    if (found == e->sizes.end()) {
        // Cleared before the new copy is added, so one picture never holds more than SizesKept
        // copies.
        if (e->sizes.size() >= SizesKept) e->sizes.clear();
        std::unique_ptr<DecodedPicture> fitted;
        if (sizes.fitted != own)
            fitted = scaledPicture(natural, sizes.fitted.w, sizes.fitted.h, smooth);
        std::unique_ptr<DecodedPicture> drawn;
        // A failed fitting leaves `fitted` null, and then `drawn` stays null in either branch. For
        // a 32 x 32 picture fitted to 16 x 16 and drawn at 48 x 48, the second step stretches the
        // 16 x 16 copy.
        if (sizes.drawn == sizes.fitted) {
            drawn = std::move(fitted);
        } else if (fitted || sizes.fitted == own) {
            drawn = scaledPicture(fitted ? *fitted : natural, sizes.drawn.w, sizes.drawn.h, smooth);
        }
        // A null result is stored as well, so a size that failed is not tried again until the
        // sizes are cleared.
        found = e->sizes.emplace(key, std::move(drawn)).first;
    }
    return found->second.get();
}

}  // namespace rt::win32

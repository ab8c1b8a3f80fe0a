// The bitmap of each picture the controls hold, made once and kept by the picture's
// identity for as long as the window lives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "runtime/draw_list.h"
#include "runtime/picture.h"
#include "runtime/win32/picture_bitmaps.h"

namespace rt::win32 {

class PictureCache {
public:
    // Makes the picture's bitmap once and keeps it for drawing; false when it has none,
    // with the reason in `error` if given. The empty picture decodes.
    bool decodes(const rt::Picture& picture, std::string* error = nullptr);
    // The decoded picture, or null for the empty picture or one that does not decode.
    const DecodedPicture* get(const rt::Picture& picture);
    // The picture at the sizes a command gives (`rt::pictureSizes`), made once per size.
    const DecodedPicture* scaled(const rt::Picture& picture, const rt::PictureSizes& sizes,
                                 rt::PictureFilter filter);

private:
    struct Entry {
        rt::Picture picture;  // keeps the identity alive while it keys the map
        std::unique_ptr<DecodedPicture> decoded;
        std::string error;  // why it did not decode
        // By the fitted and the drawn size, and whether smoothed.
        std::map<std::tuple<int, int, int, int, bool>, std::unique_ptr<DecodedPicture>> sizes;
    };
    // Decoded or not; null for the empty picture.
    Entry* decodedEntry(const rt::Picture& picture);
    // Only a picture that decoded.
    Entry* entry(const rt::Picture& picture);
    std::map<const void*, Entry> entries_;
};

}  // namespace rt::win32

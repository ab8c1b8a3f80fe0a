// Bitmaps of the pictures built into the program, and their scaled copies.
#include "runtime/win32/picture_bitmaps.h"

#include <algorithm>
#include <cstring>

#include "assets/embedded_pictures.h"
#include "assets/picture_bitmaps.h"
#include "runtime/win32/system_codec.h"

namespace rt::win32 {
namespace {

// The build's bitmap of a picture, if it is one of the program's files.
const assets::PictureBitmap* builtIn(const rt::Picture& picture) {
    const auto bytes = picture.bytes();
    const auto files = assets::allPictures();
    const bool isOne = std::ranges::any_of(files, [&](const assets::EmbeddedFile& file) {
        return picture.name() == file.name && bytes.size() == file.size &&
               (bytes.data() == file.data || std::equal(bytes.begin(), bytes.end(), file.data));
    });
    if (!isOne) return nullptr;
    for (const assets::PictureBitmap& bitmap : assets::allPictureBitmaps()) {
        if (picture.name() == bitmap.name) return &bitmap;
    }
    return nullptr;
}

// `from` stretched over the whole of `to` by GDI's halftone mode.
bool halftone(const DecodedPicture& from, DecodedPicture& to) {
    HDC source = CreateCompatibleDC(nullptr);
    HDC canvas = CreateCompatibleDC(nullptr);
    HGDIOBJ previousSource = SelectObject(source, from.bitmap());
    HGDIOBJ previousCanvas = SelectObject(canvas, to.bitmap());
    SetStretchBltMode(canvas, HALFTONE);
    SetBrushOrgEx(canvas, 0, 0, nullptr);
    const BOOL drawn = StretchBlt(canvas, 0, 0, to.width(), to.height(), source, 0, 0, from.width(),
                                  from.height(), SRCCOPY);
    GdiFlush();
    SelectObject(canvas, previousCanvas);
    SelectObject(source, previousSource);
    DeleteDC(canvas);
    DeleteDC(source);
    return drawn != FALSE;
}

}  // namespace

std::unique_ptr<DecodedPicture> blankPicture(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return nullptr;
    return std::make_unique<DecodedPicture>(dib, width, height, static_cast<std::uint32_t*>(bits));
}

std::unique_ptr<DecodedPicture> pictureBitmap(const rt::Picture& picture, std::string* error) {
    const assets::PictureBitmap* built = builtIn(picture);
    if (!built) return decodeWithSystemCodec(picture.bytes(), error);
    auto bitmap = blankPicture(built->width, built->height);
    if (!bitmap) {
        if (error) *error = "no memory for its bitmap";
        return nullptr;
    }
    std::memcpy(bitmap->bits(), built->pixels,
                sizeof(std::uint32_t) * static_cast<std::size_t>(built->width) * built->height);
    return bitmap;
}

std::unique_ptr<DecodedPicture> scaledPicture(const DecodedPicture& picture, int width, int height,
                                              bool smooth) {
    auto target = blankPicture(width, height);
    if (!target) return nullptr;
    const int w = picture.width(), h = picture.height();
    if (!smooth) {
        // Column x takes source column x w / width, the one under its left edge, and
        // row y likewise, as GDI+ samples; GDI's COLORONCOLOR stretching picks others.
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = picture.bits() + static_cast<long long>(y) * h / height * w;
            for (int x = 0; x < width; ++x)
                target->bits()[y * width + x] = row[static_cast<long long>(x) * w / width];
        }
        return target;
    }
    // GDI's halftone stretching leaves the alpha of every pixel it writes zero: the
    // alpha is stretched as a grey picture of its own and put back.
    auto alphas = blankPicture(w, h);
    auto stretchedAlphas = blankPicture(width, height);
    if (!alphas || !stretchedAlphas) return nullptr;
    for (int i = 0; i < w * h; ++i) alphas->bits()[i] = (picture.bits()[i] >> 24) * 0x010101u;
    if (!halftone(picture, *target) || !halftone(*alphas, *stretchedAlphas)) return nullptr;
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t a = stretchedAlphas->bits()[i] & 0xFF;
        std::uint32_t& p = target->bits()[i];
        // Premultiplied: no channel above the alpha.
        const auto channel = [&](int shift) { return std::min((p >> shift) & 0xFF, a) << shift; };
        p = a << 24 | channel(16) | channel(8) | channel(0);
    }
    return target;
}

}  // namespace rt::win32

// GDI+ decoding of the embedded pictures into premultiplied 32-bit bitmaps.
#include "runtime/win32/picture_decoder.h"

#include <objidl.h>
#include <shlwapi.h>
// GDI+'s headers use min and max as the SDK defines them.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <cstring>
#include <vector>

namespace rt::win32 {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

struct StreamRelease {
    void operator()(IStream* s) const { s->Release(); }
};
// GdipDisposeImage frees the GDI+ object; pixels lent to it by `wrap` stay with their
// DecodedPicture.
struct ImageDispose {
    void operator()(GpBitmap* b) const { GdipDisposeImage(b); }
};

// Selects the widest frame of a multi-image file (an icon's 32 x 32 over its 16 x 16).
void selectLargestFrame(GpBitmap* bitmap) {
    UINT dimensions = 0;
    if (GdipImageGetFrameDimensionsCount(bitmap, &dimensions) != Ok || dimensions == 0) return;
    std::vector<GUID> ids(dimensions);
    if (GdipImageGetFrameDimensionsList(bitmap, ids.data(), dimensions) != Ok) return;
    UINT frames = 0;
    // Only the first dimension is searched. With a single frame there is nothing to choose, and
    // the active one stays.
    if (GdipImageGetFrameCount(bitmap, &ids[0], &frames) != Ok || frames < 2) return;
    UINT best = 0, bestWidth = 0;
    for (UINT i = 0; i < frames; ++i) {
        UINT width = 0;
        // The width read is that of the active frame, so each frame is selected before it is
        // measured. The comparison is strict: widths 16, 32, 32 give frame 1, the first of the
        // widest.
        if (GdipImageSelectActiveFrame(bitmap, &ids[0], i) == Ok &&
            GdipGetImageWidth(bitmap, &width) == Ok && width > bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    // The loop leaves the last frame it selected active, so the best one is selected again. If no
    // frame could be measured this is frame 0.
    GdipImageSelectActiveFrame(bitmap, &ids[0], best);
}

struct GraphicsDelete {
    void operator()(GpGraphics* g) const { GdipDeleteGraphics(g); }
};

// An empty top-down 32-bit DIB section, or null.
std::unique_ptr<DecodedPicture> blankPicture(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, which indexing by y * width + x relies
    // on. At 32 bits a pixel the rows need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return nullptr;
    // The DecodedPicture takes over the bitmap; `bits` points into the DIB section and goes with
    // it when the bitmap is deleted.
    return std::make_unique<DecodedPicture>(dib, width, height, static_cast<std::uint32_t*>(bits));
}

// GDI+'s view of a picture's own pixels, without copying them.
std::unique_ptr<GpBitmap, ImageDispose> wrap(const DecodedPicture& picture) {
    // The view borrows the pixels, so the picture must outlive it. The stride is in bytes: 32
    // pixels make 128. If GDI+ refuses, `raw` stays null and so does the result, which `scaled`
    // checks.
    GpBitmap* raw = nullptr;
    GdipCreateBitmapFromScan0(picture.width(), picture.height(), picture.width() * 4,
                              PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(picture.bits()), &raw);
    return std::unique_ptr<GpBitmap, ImageDispose>(raw);
}

void fail(std::string* error, const char* what, int status) {
    if (error) *error = std::string(what) + " (GDI+ status " + std::to_string(status) + ")";
}

}  // namespace

PictureDecoder::PictureDecoder() {
    GdiplusStartupInput input;
    // A zero token marks a failed start; `ready`, `decode`, `scaled` and the destructor all go by
    // it.
    if (GdiplusStartup(&token_, &input, nullptr) != Ok) token_ = 0;
}

PictureDecoder::~PictureDecoder() {
    // GDI+ objects must be gone before the shutdown. `decode` and `scaled` release theirs before
    // returning, and the DecodedPictures they give out are plain GDI bitmaps, which may outlive
    // the decoder.
    if (token_) GdiplusShutdown(token_);
}

std::unique_ptr<DecodedPicture> PictureDecoder::decode(std::span<const unsigned char> bytes,
                                                       std::string* error) const {
    if (!token_) {
        fail(error, "GDI+ did not start", GenericError);
        return nullptr;
    }
    // The stream is declared before the bitmap made from it, so it is released after it: GDI+ may
    // go on reading from the stream for as long as the image exists.
    std::unique_ptr<IStream, StreamRelease> stream(
        SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    if (!stream) {
        fail(error, "no memory for the picture's stream", OutOfMemory);
        return nullptr;
    }
    GpBitmap* raw = nullptr;
    const GpStatus made = GdipCreateBitmapFromStream(stream.get(), &raw);
    // Owned before the status is looked at, so that every return below disposes it.
    std::unique_ptr<GpBitmap, ImageDispose> bitmap(raw);
    if (made != Ok || !bitmap) {
        fail(error, "the system cannot decode the picture", made);
        return nullptr;
    }
    // Must come before the size is read: the width and height are those of the active frame, and
    // the DIB section is made to fit them.
    selectLargestFrame(bitmap.get());
    UINT width = 0, height = 0;
    GdipGetImageWidth(bitmap.get(), &width);
    GdipGetImageHeight(bitmap.get(), &height);

    auto picture = blankPicture(static_cast<int>(width), static_cast<int>(height));
    if (!picture) {
        fail(error, "no memory for the decoded picture", OutOfMemory);
        return nullptr;
    }
    void* bits = picture->bits();

    // GDI+ writes straight into the DIB section's rows, premultiplied as GdiAlphaBlend wants.
    BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(width * 4);
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = bits;
    const GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    // With the user buffer flag GDI+ fills the memory at Scan0 instead of allocating its own,
    // converting from the file's format on the way. The pixels are complete once the lock
    // succeeds; it is a read lock, so unlocking writes nothing back to the image.
    const GpStatus locked =
        GdipBitmapLockBits(bitmap.get(), &all, ImageLockModeRead | ImageLockModeUserInputBuf,
                           PixelFormat32bppPARGB, &data);
    if (locked != Ok) {
        fail(error, "the system cannot convert the picture", locked);
        return nullptr;
    }
    GdipBitmapUnlockBits(bitmap.get(), &data);
    return picture;
}

std::unique_ptr<DecodedPicture> PictureDecoder::scaled(const DecodedPicture& picture, int width,
                                                       int height, bool smooth) const {
    // A size of zero or less gives null, as does any GDI+ step that must succeed; no partly drawn
    // copy is returned.
    if (!token_ || width <= 0 || height <= 0) return nullptr;
    auto target = blankPicture(width, height);
    if (!target) return nullptr;
    // Both views share memory with their pictures, so drawing on `canvas` writes the pixels of
    // `target` directly.
    auto source = wrap(picture);
    auto canvas = wrap(*target);
    if (!source || !canvas) return nullptr;
    GpGraphics* raw = nullptr;
    if (GdipGetImageGraphicsContext(canvas.get(), &raw) != Ok) return nullptr;
    std::unique_ptr<GpGraphics, GraphicsDelete> graphics(raw);
    // Source pixels replace the target's, alpha included, instead of being blended over what is
    // there.
    GdipSetCompositingMode(graphics.get(), CompositingModeSourceCopy);
    // With the half offset set below, reducing 48 pixels to 16 by nearest neighbour makes target
    // pixel 0 sample at 0.5 * 3 = 1.5, which is source pixel 1.
    GdipSetInterpolationMode(graphics.get(), smooth ? InterpolationModeHighQualityBicubic
                                                    : InterpolationModeNearestNeighbor);
    // Pixel centres at half coordinates: each target pixel samples the source pixel
    // under its own centre, not the one under its top-left corner.
    GdipSetPixelOffsetMode(graphics.get(), PixelOffsetModeHalf);
    GpImageAttributes* attributes = nullptr;
    // Bicubic sampling reaches past the picture's border. Mirrored tiling gives it the edge's own
    // pixels there, where it would otherwise mix in transparent ones. Nearest needs none of this,
    // and if the attributes cannot be made the drawing goes on with null ones.
    if (smooth && GdipCreateImageAttributes(&attributes) == Ok) {
        GdipSetImageAttributesWrapMode(attributes, WrapModeTileFlipXY, 0, FALSE);
    }
    const GpStatus drawn = GdipDrawImageRectRectI(graphics.get(), source.get(), 0, 0, width, height,
                                                  0, 0, picture.width(), picture.height(),
                                                  UnitPixel, attributes, nullptr, nullptr);
    // Freed before the status is checked, so that a failed drawing does not leak them.
    if (attributes) GdipDisposeImageAttributes(attributes);
    if (drawn != Ok) return nullptr;
    // The graphics object goes before the picture is handed out, so GDI+ has finished with its
    // pixels. The two views follow on return, leaving the pixels themselves alone.
    graphics.reset();
    return target;
}

}  // namespace rt::win32

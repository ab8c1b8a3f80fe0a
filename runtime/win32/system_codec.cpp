// GDI+ (and ole32, for a stream over the bytes) loaded at the first use, not imported:
// an import would load it, and WIC behind it, at every start.
#include "runtime/win32/system_codec.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <objidl.h>
// clang-format on
// GDI+'s headers use min and max as the SDK defines them.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <cstring>
#include <vector>

#include "runtime/win32/system_library.h"

namespace rt::win32 {
namespace {

using namespace Gdiplus;
namespace flat = Gdiplus::DllExports;

// The functions this file calls, from the DLLs loaded once; GDI+ started for as long as
// the process runs (it may not be shut down from a static destructor).
struct GdiPlus {
    decltype(&GdiplusStartup) startup = nullptr;
    decltype(&flat::GdipCreateBitmapFromStream) createFromStream = nullptr;
    decltype(&flat::GdipGetImageWidth) width = nullptr;
    decltype(&flat::GdipGetImageHeight) height = nullptr;
    decltype(&flat::GdipImageGetFrameDimensionsCount) dimensionsCount = nullptr;
    decltype(&flat::GdipImageGetFrameDimensionsList) dimensionsList = nullptr;
    decltype(&flat::GdipImageGetFrameCount) frameCount = nullptr;
    decltype(&flat::GdipImageSelectActiveFrame) selectFrame = nullptr;
    decltype(&flat::GdipBitmapLockBits) lockBits = nullptr;
    decltype(&flat::GdipBitmapUnlockBits) unlockBits = nullptr;
    decltype(&flat::GdipDisposeImage) dispose = nullptr;

    decltype(&CreateStreamOnHGlobal) stream = nullptr;  // ole32's
    bool started = false;

    GdiPlus() {
        const auto load = [](auto& function, const char* name,
                             const wchar_t* dll = L"gdiplus.dll") {
            function = systemFunction<std::remove_reference_t<decltype(function)>>(dll, name);
            return function != nullptr;
        };
        const bool loaded =
            load(stream, "CreateStreamOnHGlobal", L"ole32.dll") &&
            load(startup, "GdiplusStartup") &&
            load(createFromStream, "GdipCreateBitmapFromStream") &&
            load(width, "GdipGetImageWidth") && load(height, "GdipGetImageHeight") &&
            load(dimensionsCount, "GdipImageGetFrameDimensionsCount") &&
            load(dimensionsList, "GdipImageGetFrameDimensionsList") &&
            load(frameCount, "GdipImageGetFrameCount") &&
            load(selectFrame, "GdipImageSelectActiveFrame") &&
            load(lockBits, "GdipBitmapLockBits") && load(unlockBits, "GdipBitmapUnlockBits") &&
            load(dispose, "GdipDisposeImage");
        ULONG_PTR token = 0;
        GdiplusStartupInput input;
        started = loaded && startup(&token, &input, nullptr) == Ok;
    }

    // Selects the widest frame of a multi-image file (an icon's 32 x 32 over its 16 x 16).
    void selectLargestFrame(GpBitmap* bitmap) const {
        UINT dimensions = 0;
        if (dimensionsCount(bitmap, &dimensions) != Ok || dimensions == 0) return;
        std::vector<GUID> ids(dimensions);
        if (dimensionsList(bitmap, ids.data(), dimensions) != Ok) return;
        UINT frames = 0;
        if (frameCount(bitmap, &ids[0], &frames) != Ok || frames < 2) return;
        UINT best = 0, bestWidth = 0;
        for (UINT i = 0; i < frames; ++i) {
            UINT w = 0;
            if (selectFrame(bitmap, &ids[0], i) == Ok && width(bitmap, &w) == Ok && w > bestWidth) {
                best = i;
                bestWidth = w;
            }
        }
        selectFrame(bitmap, &ids[0], best);
    }
};

const GdiPlus& gdiPlus() {
    static const GdiPlus loaded;
    return loaded;
}

struct StreamRelease {
    void operator()(IStream* s) const { s->Release(); }
};

// A stream over a copy of the bytes, freed with the stream.
std::unique_ptr<IStream, StreamRelease> streamOf(const GdiPlus& gdi,
                                                 std::span<const unsigned char> bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    void* at = GlobalLock(memory);
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (gdi.stream(memory, TRUE, &stream) != S_OK) {
        GlobalFree(memory);
        return nullptr;
    }
    return std::unique_ptr<IStream, StreamRelease>(stream);
}

void fail(std::string* error, const char* what, int status) {
    if (error) *error = std::string(what) + " (GDI+ status " + std::to_string(status) + ")";
}

}  // namespace

std::unique_ptr<DecodedPicture> decodeWithSystemCodec(std::span<const unsigned char> bytes,
                                                      std::string* error) {
    const GdiPlus& gdi = gdiPlus();
    if (!gdi.started) {
        if (error) *error = "GDI+ did not start (gdiplus.dll)";
        return nullptr;
    }
    auto stream = streamOf(gdi, bytes);
    if (!stream) {
        fail(error, "no memory for the picture's stream", OutOfMemory);
        return nullptr;
    }
    GpBitmap* raw = nullptr;
    const GpStatus made = gdi.createFromStream(stream.get(), &raw);
    const auto dispose = [&gdi](GpBitmap* b) { gdi.dispose(b); };
    std::unique_ptr<GpBitmap, decltype(dispose)> bitmap(raw, dispose);
    if (made != Ok || !bitmap) {
        fail(error, "the system cannot decode the picture", made);
        return nullptr;
    }
    gdi.selectLargestFrame(bitmap.get());
    UINT width = 0, height = 0;
    gdi.width(bitmap.get(), &width);
    gdi.height(bitmap.get(), &height);
    auto picture = blankPicture(static_cast<int>(width), static_cast<int>(height));
    if (!picture) {
        fail(error, "no memory for the decoded picture", OutOfMemory);
        return nullptr;
    }
    // GDI+ writes straight into the DIB section's rows, premultiplied as GdiAlphaBlend wants.
    BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(width * 4);
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = picture->bits();
    const GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    const GpStatus locked =
        gdi.lockBits(bitmap.get(), &all, ImageLockModeRead | ImageLockModeUserInputBuf,
                     PixelFormat32bppPARGB, &data);
    if (locked != Ok) {
        fail(error, "the system cannot convert the picture", locked);
        return nullptr;
    }
    gdi.unlockBits(bitmap.get(), &data);
    return picture;
}

}  // namespace rt::win32

// The memory bitmap the window is drawn into before its one blit.
#include "runtime/win32/memory_canvas.h"

namespace rt::win32 {

// Pairs a memory device context with a 32-bit DIB section, so that a frame drawn with GDI can be
// read pixel by pixel and copied to a window in one go. The pixel pointer is set only once both
// handles exist, so a half-built canvas reports itself not ready, and the destructor still frees
// whichever handle was made.
MemoryCanvas::MemoryCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc_ || !bitmap_) return;
    bits_ = static_cast<std::uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

MemoryCanvas::~MemoryCanvas() {
    // GDI does not delete a bitmap that is still selected into a context, so the original one goes
    // back first.
    if (previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
}

std::uint32_t MemoryCanvas::pixel(int x, int y) const {
    return bits_[static_cast<std::size_t>(y) * width_ + x] & 0x00FFFFFFu;
}

void MemoryCanvas::blitTo(HDC target) const {
    BitBlt(target, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
}

}  // namespace rt::win32

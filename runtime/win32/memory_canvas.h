// A memory device context over a 32-bit top-down bitmap of a fixed size: the window is
// drawn here whole and then copied to the screen in one blit.
#pragma once

#include <windows.h>

#include <cstdint>

namespace rt::win32 {

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height);
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    bool ready() const { return bits_ != nullptr; }
    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y) as 0x00RRGGBB; GDI's drawing must be finished (GdiFlush).
    std::uint32_t pixel(int x, int y) const;
    void blitTo(HDC target) const;

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

}  // namespace rt::win32

// The window's frame as an image in memory shared with the X server (MIT-SHM): put
// on screen without copying its pixels through the connection.
#pragma once

#include <memory>

#include "runtime/pixel_geometry.h"

namespace rt::x11 {

class SharedImage {
public:
    // An image of w x h pixels of the visual and depth, or null where the server
    // cannot share memory with us (no MIT-SHM, or a display on another machine).
    static std::unique_ptr<SharedImage> make(void* display, void* visual, int depth, int w,
                                             int h);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    void* pixels() const;
    int pitch() const;
    // Puts this area of the image on screen, through the GC's clip. The server reads
    // the pixels later: call waitUntilRead() before drawing into them again.
    void put(unsigned long window, void* gc, const PixelRect& area);
    // Returns once the server has read every area put so far; at once when it has
    // been waited for already.
    void waitUntilRead();

private:
    struct Parts;
    explicit SharedImage(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace rt::x11

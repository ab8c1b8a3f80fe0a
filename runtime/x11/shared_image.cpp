// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/shared_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "runtime/x11/x_error_trap.h"

namespace rt::x11 {

struct SharedImage::Parts {
    Display* display = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool attached = false;
    bool unread = false;  // put since the server was last waited for

    ~Parts() {
        if (attached) {
            XShmDetach(display, &segment);
            XSync(display, False);
        }
        if (image) XDestroyImage(image);  // frees the XImage only: its data is the segment
        if (segment.shmaddr) shmdt(segment.shmaddr);
    }
};

std::unique_ptr<SharedImage> SharedImage::make(void* display, void* visual, int depth, int w,
                                               int h) {
    auto* d = static_cast<Display*>(display);
    if (!d || !XShmQueryExtension(d)) return nullptr;
    auto parts = std::make_unique<Parts>();
    parts->display = d;
    parts->image = XShmCreateImage(d, static_cast<Visual*>(visual), static_cast<unsigned>(depth),
                                   ZPixmap, nullptr, &parts->segment, static_cast<unsigned>(w),
                                   static_cast<unsigned>(h));
    if (!parts->image || parts->image->bits_per_pixel != 32) return nullptr;
    const std::size_t bytes =
        static_cast<std::size_t>(parts->image->bytes_per_line) * static_cast<std::size_t>(h);
    parts->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (parts->segment.shmid < 0) return nullptr;
    void* at = shmat(parts->segment.shmid, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(parts->segment.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    parts->segment.shmaddr = parts->image->data = static_cast<char*>(at);
    parts->segment.readOnly = True;
    {
        // A server on another machine refuses the segment with an error.
        XErrorTrap trap(d);
        parts->attached = XShmAttach(d, &parts->segment) && !trap.caught();
    }
    // Gone once both sides have let go of it, however the program ends.
    shmctl(parts->segment.shmid, IPC_RMID, nullptr);
    if (!parts->attached) return nullptr;
    return std::unique_ptr<SharedImage>(new SharedImage(std::move(parts)));
}

SharedImage::SharedImage(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
SharedImage::~SharedImage() = default;

void* SharedImage::pixels() const { return parts_->image->data; }
int SharedImage::pitch() const { return parts_->image->bytes_per_line; }

void SharedImage::put(unsigned long window, void* gc, const PixelRect& r) {
    XShmPutImage(parts_->display, window, static_cast<GC>(gc), parts_->image, r.x, r.y, r.x, r.y,
                 static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
    parts_->unread = true;
}

void SharedImage::waitUntilRead() {
    if (!parts_->unread) return;
    XSync(parts_->display, False);
    parts_->unread = false;
}

}  // namespace rt::x11

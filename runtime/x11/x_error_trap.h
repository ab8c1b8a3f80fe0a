// Catching the X errors of a few requests that may fail (a window gone meanwhile)
// without ending the program. Include only where the X headers are.
#pragma once

#include <X11/Xlib.h>

namespace rt::x11 {

// Catches the X errors of the requests made while it lives (one trap at a time):
// Xlib's own handler, and SDL's, end the program. Errors of requests sent before it
// still go to the handler in place.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* d) : d_(d) {
        XSync(d_, False);
        caught_ = false;
        previous_ = XSetErrorHandler(note);
    }
    ~XErrorTrap() {
        XSync(d_, False);
        XSetErrorHandler(previous_);
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether any request so far has failed; waits for the server to answer.
    bool caught() {
        XSync(d_, False);
        return caught_;
    }

private:
    static int note(Display*, XErrorEvent*) {
        caught_ = true;
        return 0;
    }

    Display* d_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
    static inline bool caught_ = false;
};

}  // namespace rt::x11

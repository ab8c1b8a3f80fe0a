/* Whether a client holds the pointer, for the end-to-end suite: a window manager that
 * moves a window with the pointer holds it from the press until it has handled the
 * release.
 *
 *   pointer_free   exits 0 when no client holds the pointer (it takes the pointer and
 *                  lets go at once), 1 when one does, 2 without a display */
#include <X11/Xlib.h>
#include <stdio.h>

int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "pointer_free: cannot open the display\n");
        return 2;
    }
    const int taken = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync,
                                   None, None, CurrentTime);
    if (taken == GrabSuccess) XUngrabPointer(d, CurrentTime);
    XCloseDisplay(d);
    return taken == GrabSuccess ? 0 : 1;
}

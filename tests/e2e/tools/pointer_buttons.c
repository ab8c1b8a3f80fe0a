/* Whether a pointer button is held as the X server has it, for the end-to-end suite: a
 * nested compositor passes the seat's presses on to its XWayland some time later, and a
 * press and release it passes on together with the pointer's leaving the window are
 * delivered to no window; a scenario waits for each before it moves on.
 *
 *   pointer_buttons BUTTON   exits 0 when BUTTON (1..5) is held, 1 when it is not, 2
 *                            without a display */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int button = argc == 2 ? atoi(argv[1]) : 0;
    if (button < 1 || button > 5) {
        fprintf(stderr, "usage: pointer_buttons BUTTON (1..5)\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "pointer_buttons: cannot open the display\n");
        return 2;
    }
    Window root, child;
    int rootX, rootY, x, y;
    unsigned mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &mask);
    XCloseDisplay(d);
    return mask & (Button1Mask << (button - 1)) ? 0 : 1;
}

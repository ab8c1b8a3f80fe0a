/* Colours of screen points, for the end-to-end suite: a look at a few pixels that takes a
 * few milliseconds where a screenshot of a large screen takes a few hundred, so that a
 * scenario sees a state that lasts about a second even on a loaded machine.
 *
 *   screen_pixels X Y [X Y...]   prints "R G B" (0..255) of each point of the root
 *                                window, one line each; exits 1 for a point off the
 *                                screen, 2 without a display */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

/* The 8 bits of a channel from its mask, however many bits the visual gives it. */
static unsigned channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1)) ++shift;
    while ((mask >> (shift + bits)) & 1) ++bits;
    const unsigned long value = (pixel & mask) >> shift, top = (1ul << bits) - 1;
    return (unsigned)((value * 255 + top / 2) / top);
}

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        fprintf(stderr, "usage: screen_pixels X Y [X Y...]\n");
        return 1;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "screen_pixels: cannot open the display\n");
        return 2;
    }
    const int screen = DefaultScreen(d);
    const int w = DisplayWidth(d, screen), h = DisplayHeight(d, screen);
    Visual* visual = DefaultVisual(d, screen);
    for (int i = 1; i + 1 < argc; i += 2) {
        const int x = atoi(argv[i]), y = atoi(argv[i + 1]);
        if (x < 0 || y < 0 || x >= w || y >= h) {
            fprintf(stderr, "screen_pixels: %d,%d is off the %d x %d screen\n", x, y, w, h);
            XCloseDisplay(d);
            return 1;
        }
        XImage* image = XGetImage(d, RootWindow(d, screen), x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = XGetPixel(image, 0, 0);
        printf("%u %u %u\n", channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
               channel(pixel, visual->blue_mask));
        XDestroyImage(image);
    }
    XCloseDisplay(d);
    return 0;
}

/* A window manager for the end-to-end suite that keeps windows where it wants them.
 *
 *   strict_wm refuse   answers every move request with the window's unchanged place,
 *                      as ICCCM allows a manager to (a tiling manager does this)
 *   strict_wm clamp    grants a move only as far as the screen's edges
 *
 * It maps every window where it asks to be, never reparents, and prints "ready" on
 * standard output once it manages the screen. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int refuseAll;

static int substructureTaken(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    fprintf(stderr, "strict_wm: another window manager is running\n");
    _exit(1);
    return 0;
}

/* The window's place as ICCCM's synthetic notification gives it: on the root. */
static void tellPlace(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return;
    XEvent n;
    memset(&n, 0, sizeof n);
    n.xconfigure.type = ConfigureNotify;
    n.xconfigure.display = d;
    n.xconfigure.event = w;
    n.xconfigure.window = w;
    n.xconfigure.x = a.x;
    n.xconfigure.y = a.y;
    n.xconfigure.width = a.width;
    n.xconfigure.height = a.height;
    n.xconfigure.border_width = a.border_width;
    n.xconfigure.above = None;
    n.xconfigure.override_redirect = False;
    XSendEvent(d, w, False, StructureNotifyMask, &n);
}

/* A window that went away between its request and our answer. */
static int ignoreError(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static int clampTo(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

static void configure(Display* d, const XConfigureRequestEvent* r) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, r->window, &a)) return;
    XWindowChanges c;
    memset(&c, 0, sizeof c);
    unsigned mask = 0;
    if (!refuseAll) {
        const int w = (r->value_mask & CWWidth) ? r->width : a.width;
        const int h = (r->value_mask & CWHeight) ? r->height : a.height;
        const int screenW = DisplayWidth(d, DefaultScreen(d));
        const int screenH = DisplayHeight(d, DefaultScreen(d));
        c.x = clampTo((r->value_mask & CWX) ? r->x : a.x, 0, screenW - w);
        c.y = clampTo((r->value_mask & CWY) ? r->y : a.y, 0, screenH - h);
        c.width = w;
        c.height = h;
        mask = CWX | CWY | CWWidth | CWHeight;
        XConfigureWindow(d, r->window, mask, &c);
    }
    tellPlace(d, r->window);
}

int main(int argc, char** argv) {
    if (argc != 2 || (strcmp(argv[1], "refuse") != 0 && strcmp(argv[1], "clamp") != 0)) {
        fprintf(stderr, "usage: strict_wm refuse|clamp\n");
        return 2;
    }
    refuseAll = strcmp(argv[1], "refuse") == 0;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "strict_wm: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(substructureTaken);
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    XSetErrorHandler(ignoreError);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            configure(d, &e.xconfigurerequest);
        }
    }
}

// A drag of a window by the pointer, seen from outside: starts a program on $DISPLAY,
// presses in its window through XTest, moves the pointer 1,000 times by a pixel (out
// and back, so the window ends where it began), releases, and reports the program's
// CPU time over the drag and how far the window is from where the pointer says.
// Prints one line:
//   cpu_ms moves off_x off_y   (off: the window's place less the pointer's, 0 0 exact)
//
//   drag_figures PRESS_X PRESS_Y PROGRAM [ARGS...]   (window pixels)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>

#include "launch.h"
#include "process_figures.h"

static const double MapTimeoutMs = 10000, SettleMs = 1000, StepMs = 1, CatchUpMs = 500;
enum { Moves = 1000 };

static void origin(Display* d, Window w, int* x, int* y) {
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, x, y, &child);
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: drag_figures PRESS_X PRESS_Y PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    int xtest[4];
    if (!d || !XTestQueryExtension(d, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "drag_figures: needs an X display with XTEST\n");
        return 1;
    }
    const Launched run = launchAndWaitForMap(d, argv + 3, MapTimeoutMs);
    if (!run.window) {
        fprintf(stderr, "drag_figures: %s showed no window\n", argv[3]);
        stopProgram(run.pid);
        return 1;
    }
    sleepUntilMs(run.mappedAt + SettleMs);
    int x0, y0;
    origin(d, run.window, &x0, &y0);
    XTestFakeMotionEvent(d, -1, x0 + atoi(argv[1]), y0 + atoi(argv[2]), CurrentTime);
    XSync(d, False);
    sleepUntilMs(nowMs() + 100);

    const long long cpu0 = cpuNanoseconds(run.pid);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    double at = nowMs();
    for (int i = 0; i < Moves; ++i) {
        const int step = i < Moves / 2 ? 1 : -1;
        XTestFakeRelativeMotionEvent(d, step, step, CurrentTime);
        XFlush(d);
        at += StepMs;
        sleepUntilMs(at);
    }
    sleepUntilMs(nowMs() + CatchUpMs);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    sleepUntilMs(nowMs() + CatchUpMs);
    const long long cpu1 = cpuNanoseconds(run.pid);
    int x1, y1;
    origin(d, run.window, &x1, &y1);
    Window root, child;
    int px, py, wx, wy;
    unsigned mask;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &px, &py, &wx, &wy, &mask);
    // Where the window is against where the pointer holds it.
    x1 -= px - atoi(argv[1]) - x0;
    y1 -= py - atoi(argv[2]) - y0;
    stopProgram(run.pid);
    XCloseDisplay(d);
    printf("%.3f %d %d %d\n", (cpu1 - cpu0) / 1e6, Moves, x1 - x0, y1 - y0);
    return 0;
}

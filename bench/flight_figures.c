// The about screen's two flights, seen from outside: starts the game on $DISPLAY, clicks
// "About" and then "Back" through XTest, and counts the frames the game puts on its
// window through the X server's DAMAGE reports, so that the game itself is unchanged.
// Prints one line per flight:
//   out|back frames longest_gap_ms flight_ms cpu_ms
//
//   flight_figures ABOUT_X ABOUT_Y BACK_X BACK_Y PROGRAM [ARGS...]   (window pixels)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>

#include "launch.h"
#include "process_figures.h"

static const double MapTimeoutMs = 10000, SettleMs = 1000, QuietMs = 500, LongestFlightMs = 6000;
// A frame's rectangles are put one request each, and each request makes a report: reports
// this close together are one frame (the flight's ticks are 15 ms apart).
static const double SameFrameMs = 4;

typedef struct {
    Display* display;
    int damageEvents;
    pid_t pid;
    int originX, originY;  // the window's place on the root
} Game;

// Takes every event until none has come for `quietMs`; returns the damaged frames seen,
// fills `times` (up to `capacity`) with when each began and `lastReport` with when the
// last report came.
static int framesUntilQuiet(Game* g, double quietMs, double limitMs, double* times, int capacity,
                            double* lastReport) {
    const double start = nowMs();
    double last = start;
    int frames = 0;
    for (;;) {
        const double now = nowMs();
        const double wait = last + quietMs - now;
        if (now - start > limitMs || !eventWithin(g->display, wait)) break;
        XEvent e;
        XNextEvent(g->display, &e);
        if (e.type != g->damageEvents + XDamageNotify) continue;
        // One request can report several rectangles; the last one ends the request.
        if (((XDamageNotifyEvent*)&e)->more) continue;
        const double at = nowMs();
        const int sameFrame = frames > 0 && at - last < SameFrameMs;
        last = at;
        if (sameFrame) continue;
        if (frames < capacity) times[frames] = at;
        ++frames;
    }
    if (lastReport) *lastReport = last;
    return frames;
}

static void click(Game* g, int x, int y) {
    XTestFakeMotionEvent(g->display, -1, g->originX + x, g->originY + y, CurrentTime);
    XTestFakeButtonEvent(g->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(g->display, 1, False, CurrentTime);
    XFlush(g->display);
}

static void flight(Game* g, const char* name, int x, int y) {
    // The pointer arrives first, so that only the click and the flight are measured.
    XTestFakeMotionEvent(g->display, -1, g->originX + x, g->originY + y, CurrentTime);
    XFlush(g->display);
    framesUntilQuiet(g, 200, 1000, NULL, 0, NULL);

    enum { Capacity = 1024 };
    static double times[Capacity];
    const long long cpu0 = cpuNanoseconds(g->pid);
    const double clicked = nowMs();
    click(g, x, y);
    double lastReport = clicked;
    const int frames = framesUntilQuiet(g, QuietMs, LongestFlightMs, times, Capacity, &lastReport);
    const long long cpu1 = cpuNanoseconds(g->pid);
    double longestGap = 0;
    for (int i = 1; i < frames && i < Capacity; ++i) {
        if (times[i] - times[i - 1] > longestGap) longestGap = times[i] - times[i - 1];
    }
    const double flightMs = frames ? lastReport - clicked : 0;
    printf("%s %d %.2f %.1f %.3f\n", name, frames, longestGap, flightMs, (cpu1 - cpu0) / 1e6);
}

int main(int argc, char** argv) {
    if (argc < 6) {
        fprintf(stderr, "usage: flight_figures ABOUT_X ABOUT_Y BACK_X BACK_Y PROGRAM [ARGS...]\n");
        return 2;
    }
    Game g = {XOpenDisplay(NULL), 0, 0, 0, 0};
    int damageErrors, xtest[4];
    if (!g.display || !XDamageQueryExtension(g.display, &g.damageEvents, &damageErrors) ||
        !XTestQueryExtension(g.display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "flight_figures: needs an X display with DAMAGE and XTEST\n");
        return 1;
    }
    const Launched run = launchAndWaitForMap(g.display, argv + 5, MapTimeoutMs);
    g.pid = run.pid;
    if (!run.window) {
        fprintf(stderr, "flight_figures: %s showed no window\n", argv[5]);
        stopProgram(run.pid);
        return 1;
    }
    XDamageCreate(g.display, run.window, XDamageReportRawRectangles);
    Window child;
    XTranslateCoordinates(g.display, run.window, DefaultRootWindow(g.display), 0, 0, &g.originX,
                          &g.originY, &child);
    XSync(g.display, False);
    sleepUntilMs(run.mappedAt + SettleMs);

    flight(&g, "out", atoi(argv[1]), atoi(argv[2]));
    flight(&g, "back", atoi(argv[3]), atoi(argv[4]));
    stopProgram(g.pid);
    XCloseDisplay(g.display);
    return 0;
}

// Starting a program and waiting for its window to map, from the X server's own events.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

typedef struct {
    pid_t pid;
    Window window;    // the mapped top-level window, or 0 when none mapped in time
    double mappedMs;  // from just before the exec to the MapNotify
    double mappedAt;  // the MapNotify's arrival, as nowMs()
} Launched;

// Monotonic milliseconds.
double nowMs(void);
// Sleeps until the monotonic time `ms`.
void sleepUntilMs(double ms);
// Waits up to `ms` for an X event to be readable; false on timeout.
int eventWithin(Display* display, double ms);

// Starts argv[0] with argv and waits, up to `timeoutMs`, for a window of its own
// (_NET_WM_PID) to map on the root: the root's SubstructureNotify is selected before
// the program starts, so no map is missed. Standard output and error go to /dev/null.
Launched launchAndWaitForMap(Display* display, char* const argv[], double timeoutMs);

// Ends the program and reaps it.
void stopProgram(pid_t pid);

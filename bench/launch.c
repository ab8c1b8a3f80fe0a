// Starts a program under a private display and timestamps the map of its window.
#include "launch.h"

#include <X11/Xatom.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Times a program's start by the X server's map events on the root window, matching each window to
// the spawned process by its pid property. The timing helpers share one monotonic clock, so
// deadlines and timestamps can be compared. A caller passes the returned pid to stopProgram even
// when no window came.
extern char** environ;

double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleepUntilMs(double ms) {
    // 1234.5 ms splits into 1 s and 234,500,000 ns. The deadline is absolute, so a sleep resumed
    // after a signal does not run longer.
    struct timespec t = {(time_t)(ms / 1e3), (long)((ms - (time_t)(ms / 1e3) * 1e3) * 1e6)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL) == EINTR) {
    }
}

// The _NET_WM_PID of a window, or -1.
static long windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32) {
        // Xlib hands back 32-bit format items as longs, even where a long has 64 bits.
        pid = *(long*)data;
    }
    if (data) XFree(data);
    return pid;
}

int eventWithin(Display* display, double ms) {
    // Events Xlib has already read sit in its own queue, where select on the socket would not see
    // them.
    if (XPending(display)) return 1;
    if (ms <= 0) return 0;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    struct timeval t = {(time_t)(ms / 1e3), (suseconds_t)((ms - (time_t)(ms / 1e3) * 1e3) * 1e3)};
    return select(ConnectionNumber(display) + 1, &readable, NULL, NULL, &t) > 0;
}

Launched launchAndWaitForMap(Display* display, char* const argv[], double timeoutMs) {
    Launched out = {0, 0, 0, 0};
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Makes the server take the selection before the program can map anything.
    XSync(display, False);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double started = nowMs();
    const int failed = posix_spawn(&out.pid, argv[0], &files, NULL, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        fprintf(stderr, "cannot start %s\n", argv[0]);
        out.pid = 0;
        return out;
    }

    const double deadline = started + timeoutMs;
    while (!out.window) {
        const double left = deadline - nowMs();
        if (left <= 0 || !eventWithin(display, left)) break;
        XEvent e;
        XNextEvent(display, &e);
        if (e.type != MapNotify) continue;
        const double mapped = nowMs();
        // Other programs' maps are passed over, and the wait goes on with what is left of the
        // timeout.
        if (windowPid(display, e.xmap.window) == out.pid) {
            out.window = e.xmap.window;
            out.mappedMs = mapped - started;
            out.mappedAt = mapped;
        }
    }
    XSelectInput(display, root, NoEventMask);
    XSync(display, False);
    return out;
}

void stopProgram(pid_t pid) {
    // A pid of 0 marks a failed spawn; kill would take it as the caller's own process group.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

// One start of a program on $DISPLAY: exec -> map, then memory and threads 2 s after the
// map, then context switches and CPU time over 20 s untouched. Prints one line:
//   mapped_ms resident_mib threads switches cpu_ms
#include <stdio.h>
#include <stdlib.h>

#include "launch.h"
#include "process_figures.h"

static const double SettleMs = 2000, RestMs = 20000, MapTimeoutMs = 10000;

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: start_figures PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "start_figures: no X display\n");
        return 1;
    }
    const Launched run = launchAndWaitForMap(display, argv + 1, MapTimeoutMs);
    if (!run.window) {
        fprintf(stderr, "start_figures: %s showed no window\n", argv[1]);
        stopProgram(run.pid);
        return 1;
    }
    const double mappedAt = run.mappedAt;
    sleepUntilMs(mappedAt + SettleMs);
    const long kib = residentKib(run.pid);
    const int threads = threadCount(run.pid);
    const long switches0 = contextSwitches(run.pid);
    const long long cpu0 = cpuNanoseconds(run.pid);
    sleepUntilMs(mappedAt + SettleMs + RestMs);
    const long switches1 = contextSwitches(run.pid);
    const long long cpu1 = cpuNanoseconds(run.pid);
    stopProgram(run.pid);
    XCloseDisplay(display);
    if (kib < 0 || threads < 0) {
        fprintf(stderr, "start_figures: %s ended before it was measured\n", argv[1]);
        return 1;
    }
    printf("%.2f %.2f %d %ld %.3f\n", run.mappedMs, kib / 1024.0, threads, switches1 - switches0,
           (cpu1 - cpu0) / 1e6);
    return 0;
}

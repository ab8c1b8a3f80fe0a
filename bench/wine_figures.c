// One start of a Windows program under Wine on $DISPLAY, the server already running:
// exec -> map, resident memory and threads 2 s after the map, then context switches and
// CPU time over 20 s untouched, of the program's process and of the prefix's wineserver.
// Prints one line:
//   mapped_ms resident_mib threads switches cpu_ms server_switches server_cpu_ms
//
//   wine_figures SERVER_PID WINE PROGRAM.exe [ARGS...]
#include <stdio.h>
#include <stdlib.h>

#include "launch.h"
#include "process_figures.h"

static const double SettleMs = 2000, RestMs = 20000, MapTimeoutMs = 20000;

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: wine_figures SERVER_PID WINE PROGRAM.exe [ARGS...]\n");
        return 2;
    }
    const pid_t server = (pid_t)atoi(argv[1]);
    if (server <= 0 || contextSwitches(server) <= 0) {
        fprintf(stderr, "wine_figures: no wineserver %s\n", argv[1]);
        return 1;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "wine_figures: no X display\n");
        return 1;
    }
    // Wine's loader execs into the program in the same process, which gives its windows
    // its own pid.
    const Launched run = launchAndWaitForMap(display, argv + 2, MapTimeoutMs);
    if (!run.window) {
        fprintf(stderr, "wine_figures: %s showed no window\n", argv[3]);
        stopProgram(run.pid);
        return 1;
    }
    sleepUntilMs(run.mappedAt + SettleMs);
    const long kib = residentKib(run.pid);
    const int threads = threadCount(run.pid);
    const long switches0 = contextSwitches(run.pid);
    const long long cpu0 = cpuNanoseconds(run.pid);
    const long serverSwitches0 = contextSwitches(server);
    const long long serverCpu0 = cpuNanoseconds(server);
    sleepUntilMs(run.mappedAt + SettleMs + RestMs);
    const long switches1 = contextSwitches(run.pid);
    const long long cpu1 = cpuNanoseconds(run.pid);
    const long serverSwitches1 = contextSwitches(server);
    const long long serverCpu1 = cpuNanoseconds(server);
    stopProgram(run.pid);
    XCloseDisplay(display);
    if (kib < 0 || threads < 0) {
        fprintf(stderr, "wine_figures: %s ended before it was measured\n", argv[3]);
        return 1;
    }
    printf("%.2f %.2f %d %ld %.3f %ld %.3f\n", run.mappedMs, kib / 1024.0, threads,
           switches1 - switches0, (cpu1 - cpu0) / 1e6, serverSwitches1 - serverSwitches0,
           (serverCpu1 - serverCpu0) / 1e6);
    return 0;
}

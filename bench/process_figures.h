// What /proc tells about a running process: memory, threads, context switches, CPU time.
#pragma once

#include <sys/types.h>

// Resident memory in KiB and the number of threads, from /proc/PID/status; -1 when unreadable.
long residentKib(pid_t pid);
int threadCount(pid_t pid);

// Voluntary and involuntary context switches, summed over every thread.
long contextSwitches(pid_t pid);

// CPU time of every thread so far, in nanoseconds (the scheduler's own count, not
// the 10 ms ticks of /proc/PID/stat).
long long cpuNanoseconds(pid_t pid);

// Reads a process's figures from /proc: status fields and the scheduler's per-thread counts.
#include "process_figures.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>

// The number after "field:" in a status file; -1 when absent.
static long statusField(const char* path, const char* field) {
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t n = strlen(field);
    while (fgets(line, sizeof line, f)) {
        // The colon must follow at once, so a longer field name with the same beginning does not
        // match.
        if (strncmp(line, field, n) == 0 && line[n] == ':') {
            sscanf(line + n + 1, "%ld", &value);
            break;
        }
    }
    fclose(f);
    return value;
}

static long processField(pid_t pid, const char* field) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    return statusField(path, field);
}

long residentKib(pid_t pid) { return processField(pid, "VmRSS"); }

int threadCount(pid_t pid) { return (int)processField(pid, "Threads"); }

// Calls `each` with the path of every thread's folder under /proc/PID/task.
static void forEachThread(pid_t pid, void (*each)(const char* taskDir, void* sum), void* sum) {
    char dir[64];
    snprintf(dir, sizeof dir, "/proc/%d/task", (int)pid);
    DIR* d = opendir(dir);
    if (!d) return;
    for (struct dirent* e; (e = readdir(d));) {
        if (e->d_name[0] == '.') continue;
        char taskDir[384];
        // The buffer suffices: at most 63 characters of folder, a slash and a 255-character name
        // make 319, plus the terminator.
        snprintf(taskDir, sizeof taskDir, "%s/%s", dir, e->d_name);
        each(taskDir, sum);
    }
    closedir(d);
}

static void addSwitches(const char* taskDir, void* sum) {
    char path[400];
    snprintf(path, sizeof path, "%s/status", taskDir);
    const long voluntary = statusField(path, "voluntary_ctxt_switches");
    const long involuntary = statusField(path, "nonvoluntary_ctxt_switches");
    // A thread that ends after it was listed has no readable status, and the -1 that comes back
    // must not lower the sum.
    if (voluntary > 0) *(long*)sum += voluntary;
    if (involuntary > 0) *(long*)sum += involuntary;
}

// Gives 0, not -1, when the process has no readable task folder; wine_figures relies on this to
// reject a wrong server pid.
long contextSwitches(pid_t pid) {
    long sum = 0;
    forEachThread(pid, addSwitches, &sum);
    return sum;
}

static void addRuntime(const char* taskDir, void* sum) {
    char path[400];
    snprintf(path, sizeof path, "%s/schedstat", taskDir);
    FILE* f = fopen(path, "r");
    if (!f) return;
    long long ns = 0;
    // The first number in schedstat is the thread's time on the CPU in nanoseconds; a file that
    // can't be read or parsed adds nothing.
    if (fscanf(f, "%lld", &ns) == 1) *(long long*)sum += ns;
    fclose(f);
}

// A running total, so callers subtract two readings: 5,000,000 and then 12,500,000 make 7.5 ms of
// CPU time in between.
long long cpuNanoseconds(pid_t pid) {
    long long sum = 0;
    forEachThread(pid, addRuntime, &sum);
    return sum;
}

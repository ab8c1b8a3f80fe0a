// The stop signals through a pipe of their own: a handler may only write to it.
#include "runtime/x11/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace rt::x11 {
namespace {

int pipeEnds[2] = {-1, -1};
std::atomic<bool> running{false};
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onStopSignal(int) {
    if (!running.load()) _exit(0);
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

void catchStopSignals() {
    if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : StopSignals) sigaction(signal, &action, nullptr);
}

void stopSignalsAskToClose() {
    // Without a pipe a signal can only end the game where it is.
    if (pipeEnds[1] >= 0) running.store(true);
}

int stopSignalDescriptor() { return pipeEnds[0]; }

bool takeStopSignal() {
    if (pipeEnds[0] < 0) return false;
    bool came = false;
    char bytes[16];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) came = true;
    return came;
}

}  // namespace rt::x11

// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/x_error_handler.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace rt::x11 {
namespace {

std::string displayShown;

int onError(Display* d, XErrorEvent* e) {
    // Each kind once: a window gone is refused again with every request about it.
    static std::mutex lock;
    static std::set<std::pair<int, int>> named;
    {
        std::lock_guard<std::mutex> held(lock);
        if (!named.insert({e->error_code, e->request_code}).second) return 0;
    }
    char what[256] = "";
    XGetErrorText(d, e->error_code, what, sizeof what);
    // Core requests by name; an extension's by its major and minor number.
    std::string number = std::to_string(e->request_code);
    char request[256] = "";
    XGetErrorDatabaseText(d, "XRequest", number.c_str(), "", request, sizeof request);
    if (!*request) {
        number = "request " + number + "." + std::to_string(e->minor_code);
        std::snprintf(request, sizeof request, "%s", number.c_str());
    }
    std::fprintf(stderr,
                 "kelvoru: the X server refused a request (%s on 0x%lx: %s); the game goes on\n",
                 request, e->resourceid, what);
    return 0;
}

[[noreturn]] int onConnectionLost(Display*) {
    std::fprintf(stderr,
                 "kelvoru: the connection to the X display DISPLAY=%s was lost; the game "
                 "ends\n",
                 displayShown.c_str());
    std::fflush(stderr);
    // Nothing more can reach the server; what the game holds goes with the process.
    _exit(1);
}

}  // namespace

void handleXErrors(const char* displayName) {
    displayShown = displayName ? displayName : "";
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

}  // namespace rt::x11

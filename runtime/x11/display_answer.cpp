// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/display_answer.h"

#include <X11/Xlib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace rt::x11 {
namespace {

// Shared with the thread that connects, which may outlive the caller.
struct Asking {
    std::mutex lock;
    std::condition_variable answered;
    std::optional<DisplayAnswer> answer;
};

}  // namespace

DisplayAnswer askDisplay(const char* name, std::chrono::milliseconds deadline) {
    auto asking = std::make_shared<Asking>();
    auto connect = [asking, display = std::string(name ? name : "")] {
        Display* d = XOpenDisplay(display.c_str());
        if (d) XCloseDisplay(d);
        std::lock_guard<std::mutex> held(asking->lock);
        asking->answer = d ? DisplayAnswer::Answered : DisplayAnswer::Refused;
        asking->answered.notify_one();
    };
    try {
        std::thread(connect).detach();
    } catch (const std::system_error&) {
        // No thread to spare: SDL's own connect says whether the display answers.
        return DisplayAnswer::Answered;
    }
    std::unique_lock<std::mutex> held(asking->lock);
    if (!asking->answered.wait_for(held, deadline, [&] { return asking->answer.has_value(); })) {
        return DisplayAnswer::Silent;
    }
    return *asking->answer;
}

}  // namespace rt::x11

// Controls and timers made on the spot by a test, owned by the test rather than by a
// form's class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "runtime/timers.h"

namespace testsupport {

class OwnedControls {
public:
    // A control below everything already in `parent`.
    template <class T>
    T& create(rt::Container& parent, std::string name, int index = -1) {
        auto owned = std::make_unique<T>(std::move(name), index);
        T& c = *owned;
        controls_.push_back(std::move(owned));
        parent.add(c);
        return c;
    }

private:
    std::vector<std::unique_ptr<rt::Control>> controls_;
};

// Declare after the scheduler: the timers leave it when they go.
class OwnedTimers {
public:
    explicit OwnedTimers(rt::TimerScheduler& scheduler) : scheduler_(scheduler) {}
    rt::Timer& create(std::string name) {
        timers_.push_back(std::make_unique<rt::Timer>(scheduler_, std::move(name)));
        scheduler_.add(*timers_.back());
        return *timers_.back();
    }

private:
    rt::TimerScheduler& scheduler_;
    std::vector<std::unique_ptr<rt::Timer>> timers_;
};

}  // namespace testsupport

#include "runtime/timers.h"

#include <algorithm>

namespace rt {

Timer::Timer(TimerScheduler& scheduler, std::string name)
    : Enabled(false, [this] { restart(); }),
      Interval(0, [this] { restart(); }),
      scheduler_(scheduler),
      name_(std::move(name)) {}

double Timer::periodMs() const { return std::max<double>(Interval, MinimumIntervalMs); }

void Timer::restart() { dueMs_ = scheduler_.clock().nowMs() + periodMs(); }

Timer& TimerScheduler::create(std::string name) {
    timers_.push_back(std::make_unique<Timer>(*this, std::move(name)));
    return *timers_.back();
}

int TimerScheduler::runDue() {
    const double now = clock_.nowMs();
    int ticked = 0;
    for (auto& t : timers_) {
        if (!t->running() || t->dueMs_ > now) continue;
        // Schedule before the handler runs, so that a handler that disables
        // or restarts its own timer has the last word.
        t->dueMs_ += t->periodMs();
        if (t->dueMs_ <= now) t->dueMs_ = now + t->periodMs();
        ++ticked;
        if (t->OnTimer) t->OnTimer();
    }
    return ticked;
}

std::optional<double> TimerScheduler::nextDueMs() const {
    std::optional<double> next;
    for (const auto& t : timers_) {
        if (t->running() && (!next || t->dueMs_ < *next)) next = t->dueMs_;
    }
    return next;
}

}  // namespace rt

namespace rt {

Timer* TimerScheduler::find(std::string_view name) const {
    for (const auto& t : timers_) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

}  // namespace rt

// Timers and the scheduler that fires them from the clock.
#include "runtime/timers.h"

#include <algorithm>
#include <cassert>

namespace rt {

Timer::Timer(TimerScheduler& scheduler, std::string name)
    : Enabled(false, [this] { restart(); }),
      Interval(0, [this] { restart(); }),
      scheduler_(scheduler),
      name_(std::move(name)) {}

Timer::~Timer() { scheduler_.remove(*this); }

double Timer::periodMs() const { return std::max<double>(Interval, MinimumIntervalMs); }

void Timer::restart() { dueMs_ = scheduler_.clock().nowMs() + periodMs(); }

void TimerScheduler::add(Timer& timer) {
    assert(&timer.scheduler_ == this);
    assert(std::find(timers_.begin(), timers_.end(), &timer) == timers_.end());
    timers_.push_back(&timer);
}

void TimerScheduler::remove(Timer& timer) { std::erase(timers_, &timer); }

int TimerScheduler::runDue() {
    const double now = clock_.nowMs();
    struct Due {
        Timer* timer;
        double dueMs;
    };
    // A copy of the due list: handlers may add timers, which would move timers_. Kept in
    // order of due time as it is built, equal times in the scheduler's order (as a
    // stable sort would, whose merging is some 3 KB of the web module, for a few timers).
    std::vector<Due> due;
    for (Timer* t : timers_) {
        if (!t->running() || t->dueMs_ > now) continue;
        const auto later = std::upper_bound(due.begin(), due.end(), t->dueMs_,
                                            [](double ms, const Due& d) { return ms < d.dueMs; });
        due.insert(later, {t, t->dueMs_});
    }
    int ticked = 0;
    for (const Due& d : due) {
        Timer& t = *d.timer;
        // An earlier handler in this pass may have stopped or restarted it.
        if (!t.running() || t.dueMs_ != d.dueMs) continue;
        // Schedule before the handler runs, so that a handler that disables
        // or restarts its own timer has the last word.
        t.dueMs_ += t.periodMs();
        if (t.dueMs_ <= now) t.dueMs_ = now + t.periodMs();
        ++ticked;
        if (t.OnTimer) t.OnTimer();
    }
    return ticked;
}

std::optional<double> TimerScheduler::nextDueMs() const {
    std::optional<double> next;
    for (const Timer* t : timers_) {
        if (t->running() && (!next || t->dueMs_ < *next)) next = t->dueMs_;
    }
    return next;
}

}  // namespace rt

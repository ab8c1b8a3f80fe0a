// Timers: Interval and Enabled, ticking on a Clock.
//
// A tick is due Interval after the previous one; intervals under 15 ms count
// as 15 ms. A timer found late ticks once and is next due a whole interval
// later, never in a burst. Ticks due at the same pass come in creation order.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clock.h"

namespace rt {

class TimerScheduler;

// A property whose writes the owning timer has to know about.
template <class T>
class TimerSetting {
public:
    TimerSetting(T initial, std::function<void()> changed)
        : value_(initial), changed_(std::move(changed)) {}
    operator T() const { return value_; }
    TimerSetting& operator=(T v) {
        if (v != value_) {
            value_ = v;
            changed_();
        }
        return *this;
    }
    TimerSetting& operator=(const TimerSetting& other) { return *this = other.value_; }

private:
    T value_;
    std::function<void()> changed_;
};

class Timer {
public:
    static constexpr double MinimumIntervalMs = 15;

    Timer(TimerScheduler& scheduler, std::string name);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }

    TimerSetting<bool> Enabled;
    TimerSetting<int> Interval;  // ms; 0 never ticks
    std::function<void()> OnTimer;

private:
    friend class TimerScheduler;
    void restart();
    bool running() const { return Enabled && Interval > 0; }
    double periodMs() const;

    TimerScheduler& scheduler_;
    std::string name_;
    double dueMs_ = 0;
};

class TimerScheduler {
public:
    explicit TimerScheduler(const Clock& clock) : clock_(clock) {}

    Timer& create(std::string name);
    // Fires every timer due by now, each once, in creation order. Returns how many ticked.
    int runDue();
    // The timer of that name, or nullptr.
    Timer* find(std::string_view name) const;
    // When the next tick is due, if any timer runs.
    std::optional<double> nextDueMs() const;
    const Clock& clock() const { return clock_; }

private:
    const Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace rt

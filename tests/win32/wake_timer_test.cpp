// The wake timer against a recording system timer and a manual clock.
#include "runtime/win32/wake_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/clock.h"

namespace {

using rt::win32::WakeTimer;

// "set N" for SetTimer with a time-out of N ms, "kill" for KillTimer.
struct RecordingSystem final : WakeTimer::System {
    void set(unsigned elapseMs) override { calls.push_back("set " + std::to_string(elapseMs)); }
    void kill() override { calls.push_back("kill"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class WakeTimerTest : public ::testing::Test {
protected:
    WakeTimerTest() { clock.set(1000); }
    rt::ManualClock clock;
    RecordingSystem system;
    WakeTimer timer{system, clock};
};

TEST_F(WakeTimerTest, SetForTheWaitRoundedUpAndKilledWhenNothingIsDue) {
    timer.follow(1000);
    timer.follow(std::nullopt);
    timer.follow(std::nullopt);  // killed already: nothing more
    timer.follow(14.2);
    timer.follow(2.5);  // below the system's shortest time-out
    EXPECT_EQ(system.calls, (Calls{"set 1000", "kill", "set 15", "set 10"}));
}

// A stream of events (pointer moves, a drag) answered one after another with the same
// next timer leaves the system's timer running: setting it again would restart it, and
// events coming faster than it would hold the timers back.
TEST_F(WakeTimerTest, TheSameTimeWantedAgainLeavesTheRunningTimerAlone) {
    timer.follow(15);
    for (int i = 0; i < 14; ++i) {
        clock.advance(1);
        timer.follow(15 - (i + 1));
    }
    EXPECT_EQ(system.calls, (Calls{"set 15"}));

    // Within the shortest time-out: still the same one.
    system.calls.clear();
    clock.set(2000);
    timer.follow(3);
    clock.advance(2);
    timer.follow(1);
    clock.advance(5);
    timer.follow(0);  // due already; the timer fires in 3 ms
    EXPECT_EQ(system.calls, (Calls{"set 10"}));
}

TEST_F(WakeTimerTest, ATimeWantedSoonerOrLaterSetsItAnew) {
    timer.follow(4000);
    clock.advance(100);
    timer.follow(1000);  // a timer started: sooner
    clock.advance(100);
    timer.follow(3800);  // that timer stopped: later, or the system's would wake for nothing
    EXPECT_EQ(system.calls, (Calls{"set 4000", "set 1000", "set 3800"}));
}

// The system's timer goes on firing at its time-out: after it fired, the next answer
// sets it, even for the time it was set for.
TEST_F(WakeTimerTest, AfterFiringTheNextAnswerSetsItAgain) {
    timer.follow(15);
    clock.advance(15);
    timer.fired();
    timer.follow(15);
    clock.advance(15);
    timer.fired();
    timer.follow(std::nullopt);
    EXPECT_EQ(system.calls, (Calls{"set 15", "set 15", "kill"}));
}

TEST_F(WakeTimerTest, SoonIsWithinTheShortestTimeOutUnlessSoonerAlready) {
    timer.follow(4000);
    timer.soon();
    timer.soon();  // set for 10 ms already
    clock.advance(10);
    timer.fired();
    timer.follow(3990);
    EXPECT_EQ(system.calls, (Calls{"set 4000", "set 10", "set 3990"}));

    system.calls.clear();
    timer.follow(std::nullopt);
    timer.soon();  // nothing was running
    EXPECT_EQ(system.calls, (Calls{"kill", "set 10"}));
}

}  // namespace

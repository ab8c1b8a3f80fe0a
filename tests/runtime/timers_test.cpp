// Tests of the timers: intervals, late wake-ups, order of ticks, handlers that change timers.
#include "runtime/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/owned_controls.h"

namespace {

class TimersTest : public ::testing::Test {
protected:
    // Moves the clock to each due tick up to `endMs`, as a sleeping host loop would wake.
    void runUntil(double endMs) {
        while (auto due = timers.nextDueMs()) {
            if (*due > endMs) break;
            clock.set(*due);
            timers.runDue();
        }
        clock.set(endMs);
        timers.runDue();
    }
    rt::Timer& make(const std::string& name, int intervalMs, bool enabled) {
        rt::Timer& t = owned.create(name);
        t.Interval = intervalMs;
        t.Enabled = enabled;
        t.OnTimer = [this, name] {
            log.push_back(name + "@" + std::to_string(int(clock.nowMs())));
        };
        return t;
    }

    rt::ManualClock clock;
    rt::TimerScheduler timers{clock};
    testsupport::OwnedTimers owned{timers};
    std::vector<std::string> log;
};

TEST_F(TimersTest, TicksOncePerIntervalFromEnabling) {
    clock.set(500);
    make("t", 1000, true);
    runUntil(3600);
    EXPECT_EQ(log, (std::vector<std::string>{"t@1500", "t@2500", "t@3500"}));
}

TEST_F(TimersTest, DisabledOrZeroIntervalNeverTicks) {
    make("off", 100, false);
    make("zero", 0, true);
    runUntil(10000);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timers.nextDueMs().has_value());
}

TEST_F(TimersTest, ShortIntervalsAreRaisedToTheFloor) {
    make("fast", 1, true);
    runUntil(100);
    EXPECT_EQ(log, (std::vector<std::string>{"fast@15", "fast@30", "fast@45", "fast@60", "fast@75",
                                             "fast@90"}));
}

TEST_F(TimersTest, ALateWakeUpTicksOnceWithoutCatchingUp) {
    make("t", 1000, true);
    clock.set(3700);  // three intervals overslept
    EXPECT_EQ(timers.runDue(), 1);
    EXPECT_EQ(timers.runDue(), 0);
    EXPECT_EQ(timers.nextDueMs(), 4700);
}

// A wake-up late by less than a period keeps the timer's phase: the next tick is due a
// period after the one it made, not after the wake. Late by a period or more, it ticks
// once and the next is a period from the wake, with nothing left due at it.
TEST_F(TimersTest, AWakeLateByLessThanAPeriodKeepsThePhase) {
    struct Case {
        double wakeMs, nextDueMs;
    };
    for (const Case c : {Case{1000, 2000}, Case{1003, 2000}, Case{1999, 2000},
                         Case{2000, 3000}, Case{2500, 3500}}) {
        rt::ManualClock wakeClock;
        rt::TimerScheduler scheduler{wakeClock};
        testsupport::OwnedTimers timersOwned{scheduler};
        rt::Timer& t = timersOwned.create("t");
        t.Interval = 1000;
        t.Enabled = true;  // due at 1000
        wakeClock.set(c.wakeMs);
        EXPECT_EQ(scheduler.runDue(), 1) << "woken at " << c.wakeMs;
        EXPECT_EQ(scheduler.runDue(), 0) << "woken at " << c.wakeMs;
        EXPECT_EQ(scheduler.nextDueMs(), c.nextDueMs) << "woken at " << c.wakeMs;
    }
}

TEST_F(TimersTest, DisablingInItsOwnHandlerStopsIt) {
    rt::Timer& t = make("t", 1000, true);
    t.OnTimer = [&] {
        log.push_back("tick");
        t.Enabled = false;
    };
    runUntil(10000);
    EXPECT_EQ(log, std::vector<std::string>{"tick"});
}

TEST_F(TimersTest, ReEnablingRestartsTheCountAndRepeatedEnableDoesNot) {
    rt::Timer& t = make("t", 1000, true);
    clock.set(600);
    t.Enabled = true;  // already on: no restart
    EXPECT_EQ(timers.nextDueMs(), 1000);
    t.Enabled = false;
    t.Enabled = true;
    EXPECT_EQ(timers.nextDueMs(), 1600);
}

TEST_F(TimersTest, OverdueTimersTickInTheOrderTheyFellDueAndTiesInCreationOrder) {
    make("b", 1000, true);
    make("a", 500, true);
    make("c", 250, true);
    make("d", 500, true);
    clock.set(1000);  // c fell due at 250, a and d at 500, b at 1000
    timers.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"c@1000", "a@1000", "d@1000", "b@1000"}));
}

TEST_F(TimersTest, AHandlerStopsOrRestartsATimerDueLaterInTheSamePass) {
    rt::Timer& early = make("early", 100, true);
    rt::Timer& stopped = make("stopped", 200, true);
    rt::Timer& restarted = make("restarted", 200, true);
    early.OnTimer = [&] {
        log.push_back("early");
        stopped.Enabled = false;
        restarted.Interval = 300;
    };
    clock.set(250);
    EXPECT_EQ(timers.runDue(), 1);
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    EXPECT_EQ(timers.nextDueMs(), 350);  // early again; restarted at 550
}

TEST_F(TimersTest, AHandlerCreatingTimersLeavesThePassIntact) {
    std::vector<rt::Timer*> made;
    rt::Timer& maker = make("maker", 100, true);
    make("after", 100, true);
    maker.OnTimer = [&] {
        log.push_back("maker");
        // Enough timers that the scheduler's list has to grow.
        for (int i = 0; i < 64; ++i) made.push_back(&make("new" + std::to_string(i), 100, true));
    };
    clock.set(100);
    EXPECT_EQ(timers.runDue(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"maker", "after@100"}));
    log.clear();
    clock.set(200);  // the new timers tick a whole interval after they were made
    EXPECT_EQ(timers.runDue(), 66);
}

TEST_F(TimersTest, ATimerMadeOutsideTheSchedulerTicksOnceAddedAndStopsWhenDestroyed) {
    {
        rt::Timer member(timers, "member");
        member.Interval = 100;
        member.Enabled = true;
        member.OnTimer = [this] { log.push_back("member"); };
        clock.set(100);
        EXPECT_EQ(timers.runDue(), 0);  // not added yet
        timers.add(member);
        clock.set(200);
        EXPECT_EQ(timers.runDue(), 1);
    }
    clock.set(300);
    EXPECT_EQ(timers.runDue(), 0);
    EXPECT_FALSE(timers.nextDueMs().has_value());
    EXPECT_EQ(log, std::vector<std::string>{"member"});
}

TEST_F(TimersTest, ATimerEnabledByAnotherHandlerWaitsAWholeInterval) {
    rt::Timer& second = make("second", 1000, false);
    rt::Timer& first = make("first", 1000, true);
    first.OnTimer = [&] {
        log.push_back("first");
        first.Enabled = false;
        second.Enabled = true;
    };
    runUntil(1999);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    runUntil(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second@2000"}));
}

}  // namespace

// One run of the game's window from its start, driven the way the host drives
// it, with the invariants checked after every event.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_event.h"
#include "invariants.h"
#include "runtime/clock.h"
#include "runtime/command_starter.h"
#include "window/frmKelvoru.h"

namespace fuzz {

// What the runs reached, summed over sessions.
struct Figures {
    long long events = 0, faults = 0, sessions = 0;
    long long computerWins = 0, playerWins = 0, draws = 0, newGames = 0;
    long long aboutCycles = 0, windowMoves = 0, minimised = 0, addressesOpened = 0;
    void add(const Figures& o);
};

class CountingStarter : public rt::CommandStarter {
public:
    double Shell(std::string_view, int) override {
        ++started;
        return 1;
    }
    long long started = 0;
};

// Runs after every event, before the checks: a test plants a fault with it.
using Sabotage = std::function<void(kelvoru::frmKelvoru&)>;

class Session {
public:
    // `timeOfDay` seeds the window's generator at Form_Load.
    explicit Session(float timeOfDay, Sabotage sabotage = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Delivers `e` and checks every invariant; the first broken one, if any.
    std::optional<Fault> apply(const Event& e);

    bool ended() const { return window_.form().unloaded(); }
    const kelvoru::frmKelvoru& window() const { return window_; }
    int hostButtonsHeld() const { return held_; }
    const Figures& figures() const { return figures_; }

private:
    void advanceClock(double ms);

    rt::ManualClock clock_;
    CountingStarter starter_;
    kelvoru::frmKelvoru window_;
    Invariants invariants_;
    Sabotage sabotage_;
    int held_ = 0;  // the buttons the host holds down
    Figures figures_;
};

// Replays `events` on a fresh window; the index and the fault of the first broken invariant.
struct Replayed {
    std::size_t index;
    Fault fault;
};
std::optional<Replayed> replay(float timeOfDay, const std::vector<Event>& events,
                               const Sabotage& sabotage = {});

// A shortest sequence found that still breaks the same invariant, by cutting the
// events after the fault and then removing ever smaller chunks.
std::vector<Event> shrink(float timeOfDay, std::vector<Event> events, const Fault& fault,
                          const Sabotage& sabotage = {});

}  // namespace fuzz

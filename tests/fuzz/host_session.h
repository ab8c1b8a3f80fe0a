// One run of the game's window through the midend, as a host drives it: its input as
// pixel pointer events, a batch answered after each event, the moves and minimises the
// host is asked for carried out and reported back, the clock's wake-ups where the
// midend asks for them. After every event the host's side of the contract is checked:
// the capture, the timers and what is asked of the host, also once the game has closed.
#pragma once

#include <optional>
#include <string>

#include "fuzz_event.h"
#include "invariants.h"
#include "runtime/clock.h"
#include "runtime/host.h"
#include "session.h"
#include "support/recording_host.h"
#include "window/frmKelvoru.h"

namespace fuzz {

class HostSession {
public:
    explicit HostSession(float timeOfDay);
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Delivers `e` and checks the contract; the first broken part, if any. Events keep
    // coming after the close, as a host's queue may still hold some.
    std::optional<Fault> apply(const Event& e);

    bool ended() const { return midend_.ended(); }
    const kelvoru::frmKelvoru& window() const { return window_; }
    int hostButtonsHeld() const { return held_; }
    const Figures& figures() const { return figures_; }

private:
    // What the host has been asked for so far.
    struct Asked {
        std::size_t log = 0, captures = 0, moves = 0, handOvers = 0;
        int minimises = 0, draws = 0;
        friend bool operator==(const Asked&, const Asked&) = default;
    };
    Asked asked() const;
    rt::PointerAt pointerAt(rt::Point twips) const;
    // The host's answer to a batch: afterEvents, then what it asked for carried out.
    void answer();
    void advanceClock(double ms);
    std::optional<Fault> check(const Event& e);

    rt::ManualClock clock_;
    CountingStarter starter_;
    kelvoru::frmKelvoru window_;
    testsupport::RecordingHost host_;
    rt::Midend midend_;
    std::optional<double> sleepMs_;
    int held_ = 0;  // the buttons the host holds down
    bool captured_ = false;
    bool minimised_ = false;  // as the host shows it
    std::optional<Asked> atClose_;
    Figures figures_;
};

}  // namespace fuzz

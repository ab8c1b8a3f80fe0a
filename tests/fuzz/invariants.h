// What must hold after every event, whatever the user does: the game's cells, states
// and scores, the about screen's phases and blocker, the design places, the mouse.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "fuzz_event.h"
#include "window/frmKelvoru.h"

namespace fuzz {

struct Fault {
    std::string invariant;  // which one broke; shrinking keeps to it
    std::string detail;
};

// What a step did that a run counts.
struct StepOutcome {
    bool computerWon = false, playerWon = false, drawn = false, newGame = false;
    bool aboutCycleEnded = false, windowMoved = false, minimised = false;
};

class Invariants {
public:
    explicit Invariants(const kelvoru::frmKelvoru& w);

    // Call before delivering `e`.
    void before(const Event& e);
    // Call after; `hostHeld` is the buttons the host holds after `e`.
    std::optional<Fault> after(const Event& e, int hostHeld, StepOutcome& outcome);

private:
    struct Rect {
        float left, top, width, height;
        bool operator==(const Rect&) const = default;
    };
    struct GameLine {
        std::string board, status, score1, score2;
        bool playerTurn, timer2, newEnabled;
        bool operator==(const GameLine&) const = default;
    };
    std::map<const rt::Control*, Rect> places() const;
    GameLine game() const;
    bool inPlayArea(rt::Point p) const;
    std::optional<Fault> cells() const;
    std::optional<Fault> gameState() const;
    std::optional<Fault> scores(StepOutcome& outcome) const;
    std::optional<Fault> aboutPhase() const;

    const kelvoru::frmKelvoru& w_;
    const std::map<const rt::Control*, Rect> design_;
    // Before the current event.
    GameLine game_;
    bool blockerShown_ = false;
    bool firstPress_ = false;
    float left_ = 0, top_ = 0;
    int windowState_ = 0;
};

}  // namespace fuzz

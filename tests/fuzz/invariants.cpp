// The invariants of a fuzz run, each checked after every event.
#include "invariants.h"

#include <functional>
#include <set>

#include "rules/modKelvoru.h"
#include "runtime/convert.h"

namespace fuzz {

namespace {

using kelvoru::CellCode::Computer;
using kelvoru::CellCode::Empty;
using kelvoru::CellCode::Player;

// Accepts the one form a score may take: digits only, without sign or needless leading zero. "0"
// and "10" pass; "", "01" and "-1" do not.
bool isDecimal(const std::string& s) {
    if (s.empty() || (s[0] == '0' && s.size() > 1)) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

Fault fault(std::string invariant, std::string detail) {
    return {std::move(invariant), std::move(detail)};
}

// Visits a control before the controls inside it, and descends only into picture boxes, so nested
// boxes are covered to any depth.
void walk(const rt::Container& box, const std::function<void(const rt::Control&)>& visit) {
    for (const rt::Control* c : box.children()) {
        visit(*c);
        if (auto* inner = dynamic_cast<const rt::PictureBox*>(c)) walk(*inner, visit);
    }
}

// A negative Index marks a control outside any control array and adds nothing to the name; "Img"
// with Index 4 gives "Img(4)". A null control gets words of its own, so fault texts can pass
// pressedControl() straight in.
std::string nameOf(const rt::Control* c) {
    if (!c) return "no control";
    return c->Index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->Index()) + ")";
}

}  // namespace

// The places are recorded here, so the controls must stand at their design places when this is
// built. places() reads w_, which therefore has to be declared before design_.
Invariants::Invariants(const kelvoru::frmKelvoru& w) : w_(w), design_(places()) {}

// Keyed by address, so two results can be compared control by control for as long as the same
// controls live.
std::map<const rt::Control*, Invariants::Rect> Invariants::places() const {
    std::map<const rt::Control*, Rect> all;
    walk(w_.form(), [&all](const rt::Control& c) { all[&c] = {c.Left, c.Top, c.Width, c.Height}; });
    return all;
}

// The board is the nine tags in order with a slash after the third and sixth cell; the test on i <
// 8 keeps one off the end.
Invariants::GameLine Invariants::game() const {
    std::string board;
    for (int i = 0; i < 9; ++i) board += w_.Img(i).Tag + (i % 3 == 2 && i < 8 ? "/" : "");
    return {board,           w_.lblStatus.Caption,  w_.lbl1.Caption,
            w_.lbl2.Caption, w_.rules().PlayerTurn, w_.Timer2.Enabled,
            w_.cmd1.Enabled};
}

// The part of the window where the play area shows: inside pic2 and not under the strip.
bool Invariants::inPlayArea(rt::Point p) const {
    // Edges are half open: a control at 0 with width 100 holds 0 to 99, so a point on a shared
    // edge belongs to one neighbour only.
    const rt::Form& f = w_.form();
    auto inside = [p](const rt::Control& c) {
        return p.x >= c.Left && p.x < c.Left + c.Width && p.y >= c.Top && p.y < c.Top + c.Height;
    };
    const bool inWindow = p.x >= 0 && p.y >= 0 && p.x < f.Width && p.y < f.Height;
    return inWindow && inside(w_.pic2) && !inside(w_.picMenu);
}

// Takes the state that after() compares with, so it has to run before the event reaches the form.
void Invariants::before(const Event& e) {
    game_ = game();
    blockerShown_ = w_.Clos.Visible;
    // Read before delivery, since the press itself changes buttonsHeld(). A second button pressed
    // during a hold is not a first press.
    firstPress_ = e.kind == EventKind::Press && w_.form().buttonsHeld() == 0;
    left_ = w_.form().Left;
    top_ = w_.form().Top;
    windowState_ = w_.form().WindowState;
}

std::optional<Fault> Invariants::cells() const {
    for (int i = 0; i < 9; ++i) {
        const rt::Image& cell = w_.Img(i);
        const std::string where = "cell " + std::to_string(i);
        // Stays a default picture for an empty cell, so a mark left showing on an emptied cell is
        // a "cell picture" fault.
        rt::Picture expected;
        if (cell.Tag == Computer) {
            expected = w_.imgComp.Picture;
        } else if (cell.Tag == Player) {
            expected = w_.imgPiop.Picture;
        } else if (cell.Tag != Empty) {
            return fault("cell code", where + " holds \"" + cell.Tag + "\"");
        }
        if (!(cell.Picture == expected)) {
            return fault("cell picture",
                         where + " with code " + cell.Tag + " shows another picture");
        }
    }
    return std::nullopt;
}

// The turn, Timer2, the New button and the status must together describe exactly one of three
// states: player to move, computer to move, or game over. The board is then held against that
// state.
std::optional<Fault> Invariants::gameState() const {
    const GameLine g = game();
    const std::string& s = g.status;
    const bool playerToMove = g.playerTurn && !g.timer2 && !g.newEnabled && s == "Ваш ход";
    const bool computerToMove =
        !g.playerTurn && g.timer2 && !g.newEnabled && (s == "Ход компьютера" || s == "Ход компа");
    const bool over = !g.playerTurn && !g.timer2 && g.newEnabled &&
                      (s == "Комп выграл" || s == "Вы выграли" || s == "ничья");
    // The bools add up as 0 or 1. With cmd1 enabled during the player's turn no state matches, the
    // sum is 0 and the fault is "game state".
    if (playerToMove + computerToMove + over != 1) {
        return fault("game state", "turn " + std::to_string(g.playerTurn) + ", Timer2 " +
                                       std::to_string(g.timer2) + ", New " +
                                       std::to_string(g.newEnabled) + ", status \"" + s + "\"");
    }
    int computers = 0, players = 0;
    // Counts characters, which works because after() runs cells() first and so no unknown code
    // gets here; the slashes count for neither side.
    for (char c : g.board) {
        computers += c == '1';
        players += c == '2';
    }
    // Either side may be one mark ahead: 5 against 4 passes, 5 against 3 does not.
    if (computers - players > 1 || players - computers > 1) {
        return fault("mark count", "board " + g.board);
    }
    const std::int32_t result = w_.rules().CheckResult();
    if (playerToMove && result != kelvoru::GameResult::GoingOn) {
        return fault("board and state", "the player is to move on a finished board " + g.board);
    }
    if (over) {
        // The last text equals none of the three final statuses, so a game declared over on an
        // unfinished board always fails the comparison below.
        const char* expected = result == kelvoru::GameResult::ComputerLine ? "Комп выграл"
                               : result == kelvoru::GameResult::PlayerLine ? "Вы выграли"
                               : result == kelvoru::GameResult::Draw       ? "ничья"
                                                                           : "a game going on";
        if (s != expected) return fault("board and state", "\"" + s + "\" on " + g.board);
    }
    return std::nullopt;
}

// Compares the scores with those before() kept, and fills in the win and draw flags only once
// every check here has passed.
std::optional<Fault> Invariants::scores(StepOutcome& outcome) const {
    const GameLine g = game();
    // The text is checked before Val reads it, as Val takes the leading number and would accept
    // "3x" as 3.
    if (!isDecimal(g.score1) || !isDecimal(g.score2)) {
        return fault("score text", "scores \"" + g.score1 + "\" and \"" + g.score2 + "\"");
    }
    const double up1 = rt::Val(g.score1) - rt::Val(game_.score1);
    const double up2 = rt::Val(g.score2) - rt::Val(game_.score2);
    // One event may add one point in all, even a clock jump that fires many ticks: 2:1 to 3:1
    // passes, 2:1 to 3:2 does not.
    if (up1 < 0 || up2 < 0 || up1 + up2 > 1) {
        return fault("scores grow",
                     game_.score1 + ":" + game_.score2 + " became " + g.score1 + ":" + g.score2);
    }
    if ((up1 > 0 && g.status != "Вы выграли") || (up2 > 0 && g.status != "Комп выграл")) {
        return fault("scores grow", "a score rose with the status \"" + g.status + "\"");
    }
    outcome.playerWon = up1 > 0;
    outcome.computerWon = up2 > 0;
    // A draw adds no point, so it is counted when the status turns to "ничья", not on each later
    // event that finds it there.
    outcome.drawn = g.status == "ничья" && game_.status != "ничья";
    return std::nullopt;
}

// The about screen has four phases: closed, flying out on Timer3, shown with its labels, and
// flying back on Timer4. Clos is visible in all but the first.
std::optional<Fault> Invariants::aboutPhase() const {
    const bool labels[] = {w_.GameName.Visible, w_.From.Visible, w_.Tex.Visible,
                           w_.Olm.Visible,      w_.Url.Visible,  w_.Back.Visible};
    for (bool shown : labels) {
        if (shown != labels[0]) return fault("about phase", "the about labels are split");
    }
    const bool clos = w_.Clos.Visible, out = w_.Timer3.Enabled, back = w_.Timer4.Enabled;
    const bool normal = !clos && !out && !back && !labels[0];
    const bool flyingOut = clos && out && !back && !labels[0];
    const bool shown = clos && !out && !back && labels[0];
    const bool flyingBack = clos && !out && back && !labels[0];
    // Exactly one phase must fit. Timer4 enabled while Clos is hidden fits none, so the sum is 0.
    if (normal + flyingOut + shown + flyingBack != 1) {
        return fault("about phase", "Clos " + std::to_string(clos) + ", Timer3 " +
                                        std::to_string(out) + ", Timer4 " + std::to_string(back) +
                                        ", labels " + std::to_string(labels[0]));
    }
    if (!w_.Timer1.Enabled) return fault("face timer", "Timer1 stopped");
    return std::nullopt;
}

// The first broken check wins, so the order decides which invariant is named. Flags set by
// scores() stay in the outcome even if a later check fails. An unloaded window is not checked at
// all.
std::optional<Fault> Invariants::after(const Event& e, int hostHeld, StepOutcome& outcome) {
    const rt::Form& f = w_.form();
    if (f.unloaded()) return std::nullopt;
    if (auto broken = cells()) return broken;
    if (auto broken = gameState()) return broken;
    if (auto broken = scores(outcome)) return broken;
    if (auto broken = aboutPhase()) return broken;

    // Clock and Restore events are not mouse events, so their position is never looked at;
    // CancelPress does count as one.
    const bool mouse = e.kind != EventKind::Clock && e.kind != EventKind::Restore;
    if (mouse && blockerShown_ && inPlayArea(e.at)) {
        if (firstPress_) {
            const rt::Control* got = f.pressedControl();
            // Reaching no control is allowed only where controlAt() finds none either; a press
            // lost over a control is a fault.
            const bool allowed = got == &w_.Clos || got == &w_.Url || got == &w_.Back ||
                                 (got == nullptr && f.controlAt(e.at) == nullptr);
            if (!allowed) {
                return fault("blocker", "a press in the play area reached " + nameOf(got));
            }
        }
    }
    // Uses the blocker as it was before the event, so the click that closes it is covered too.
    // Clock events are exempt, as ticks may carry the game on.
    if (mouse && blockerShown_ && !(game() == game_)) {
        return fault("blocker", "a mouse event changed the game behind the blocker");
    }
    // Clos going from visible to hidden ends a cycle, and every control must then be back exactly
    // where the constructor found it.
    if (blockerShown_ && !w_.Clos.Visible) {
        outcome.aboutCycleEnded = true;
        const auto now = places();
        for (const auto& [control, rect] : design_) {
            if (!(now.at(control) == rect)) {
                return fault("design places", nameOf(control) + " is not home after a cycle");
            }
        }
    }
    if (f.buttonsHeld() != hostHeld) {
        return fault("buttons held", "the host holds " + std::to_string(hostHeld) + ", the form " +
                                         std::to_string(f.buttonsHeld()));
    }
    if (hostHeld == 0 && f.pressedControl() != nullptr) {
        return fault("buttons held",
                     "no button held, yet " + nameOf(f.pressedControl()) + " keeps the mouse");
    }
    const bool moved = f.Left != left_ || f.Top != top_;
    // Only a mouse move with a button held may move the window; a plain move, a press or a tick
    // may not.
    if (moved && (e.kind != EventKind::Move || hostHeld == 0)) {
        return fault("window moves", "the window moved on \"" + describe(e) + "\"");
    }
    outcome.windowMoved = moved;
    outcome.minimised = f.WindowState == 1 && windowState_ != 1;
    // The New button going from enabled to disabled within one event counts as a new game.
    outcome.newGame = game_.newEnabled && !w_.cmd1.Enabled;
    return std::nullopt;
}

}  // namespace fuzz

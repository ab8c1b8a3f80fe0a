// Driving one window as the host does, and replaying and shrinking a faulting run.
#include "session.h"

#include <algorithm>

namespace fuzz {

void Figures::add(const Figures& o) {
    events += o.events, faults += o.faults, sessions += o.sessions;
    computerWins += o.computerWins, playerWins += o.playerWins, draws += o.draws;
    newGames += o.newGames, aboutCycles += o.aboutCycles, windowMoves += o.windowMoves;
    minimised += o.minimised, addressesOpened += o.addressesOpened;
}

// The window uses the clock and the starter, and the invariants use the window, so the members
// must stay declared in that order. The design places are recorded before Load() runs.
Session::Session(float timeOfDay, Sabotage sabotage)
    : window_(clock_, starter_, [timeOfDay] { return timeOfDay; }),
      invariants_(window_),
      sabotage_(std::move(sabotage)) {
    window_.form().Load();
    figures_.sessions = 1;
}

// The host loop wakes at each tick due, as it sleeps until the next one. A
// long jump (a suspended machine) wakes it only a limited number of times.
void Session::advanceClock(double ms) {
    constexpr int MaxWakeUps = 400;
    const double end = clock_.nowMs() + ms;
    rt::TimerScheduler& timers = window_.form().timers();
    // A tick may unload the window, so ended() is asked before every wake-up.
    for (int wake = 0; wake < MaxWakeUps && !ended(); ++wake) {
        const auto due = timers.nextDueMs();
        // A tick due exactly at the end of the jump still fires inside the loop.
        if (!due || *due > end) break;
        clock_.set(*due);
        timers.runDue();
    }
    // Reached also when the wake-ups ran out: the clock then skips to the end and whatever is due
    // runs in one last call.
    clock_.set(end);
    if (!ended()) timers.runDue();
}

// The order matters: before() keeps the old state, the event is delivered, the sabotage acts, then
// after() judges the result. An event after the window has closed is counted but does nothing.
std::optional<Fault> Session::apply(const Event& e) {
    ++figures_.events;
    if (ended()) return std::nullopt;
    rt::Form& form = window_.form();
    invariants_.before(e);
    const long long startedBefore = starter_.started;
    switch (e.kind) {
        case EventKind::Press:
            // held_ is a set of button bits kept apart from the form's own, so that after() can
            // compare the two.
            held_ |= e.button;
            form.mouseDown(e.button, e.shift, e.at);
            break;
        case EventKind::Move:
            form.mouseMove(e.shift, e.at);
            break;
        case EventKind::Release:
            held_ &= ~e.button;
            form.mouseUp(e.button, e.shift, e.at);
            break;
        case EventKind::CancelPress:
            // Cancelling drops every held button at once, where a release clears only its own bit.
            held_ = 0;
            form.cancelPress(e.shift, e.at);
            break;
        case EventKind::Clock:
            advanceClock(e.ms);
            break;
        case EventKind::Restore:
            form.WindowState = 0;
            break;
    }
    if (sabotage_) sabotage_(window_);
    StepOutcome outcome;
    auto broken = invariants_.after(e, held_, outcome);
    figures_.computerWins += outcome.computerWon;
    figures_.playerWins += outcome.playerWon;
    figures_.draws += outcome.drawn;
    figures_.newGames += outcome.newGame;
    figures_.aboutCycles += outcome.aboutCycleEnded;
    figures_.windowMoves += outcome.windowMoved;
    figures_.minimised += outcome.minimised;
    figures_.addressesOpened += starter_.started - startedBefore;
    if (broken) ++figures_.faults;
    return broken;
}

// The same time of day and events on a fresh window repeat the run, so the returned index tells
// the caller where the sequence can be cut.
std::optional<Replayed> replay(float timeOfDay, const std::vector<Event>& events,
                               const Sabotage& sabotage) {
    Session s(timeOfDay, sabotage);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (auto broken = s.apply(events[i])) return Replayed{i, *broken};
    }
    return std::nullopt;
}

std::vector<Event> shrink(float timeOfDay, std::vector<Event> events, const Fault& fault,
                          const Sabotage& sabotage) {
    constexpr int MaxReplays = 4000;
    int replays = 0;
    auto stillFails = [&](const std::vector<Event>& candidate) -> std::optional<std::size_t> {
        ++replays;
        auto r = replay(timeOfDay, candidate, sabotage);
        // Only the same invariant counts; the detail may differ. A candidate that breaks another
        // one is treated as not failing, so shrinking cannot drift to a different fault.
        if (r && r->fault.invariant == fault.invariant) return r->index;
        return std::nullopt;
    };
    // Everything after the fault goes: an index of 7 leaves 8 events.
    if (auto at = stillFails(events)) events.resize(*at + 1);
    // Chunks halve down to single events, 8 events giving 4, 2 and 1. The lower bound of 1 keeps
    // the inner loop advancing on a very short list.
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); replays < MaxReplays;) {
        bool removed = false;
        for (std::size_t from = 0; from < events.size() && replays < MaxReplays;) {
            std::vector<Event> candidate(events.begin(), events.begin() + from);
            // The min keeps the last chunk inside the list: with 10 events, from 8 and chunk 4,
            // only two are left out.
            candidate.insert(candidate.end(),
                             events.begin() + std::min(events.size(), from + chunk), events.end());
            if (auto at = stillFails(candidate)) {
                candidate.resize(*at + 1);
                events = std::move(candidate);
                // from stays where it is, as the events after the removed chunk have moved up into
                // its place.
                removed = true;
            } else {
                from += chunk;
            }
        }
        // Single-event passes repeat until one removes nothing, since a removal can make an
        // earlier event needless.
        if (chunk == 1 && !removed) break;
        if (chunk > 1) chunk /= 2;
    }
    // Neighbouring clock jumps as one: the host wakes at the same ticks either way.
    for (std::size_t i = 0; i + 1 < events.size() && replays < MaxReplays;) {
        if (events[i].kind != EventKind::Clock || events[i + 1].kind != EventKind::Clock) {
            ++i;
            continue;
        }
        std::vector<Event> candidate = events;
        candidate[i].ms += candidate[i + 1].ms;
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        // On success i stays put, so a whole row of jumps folds into one: 5, 7, 8 becomes 12, 8
        // and then 20.
        if (auto at = stillFails(candidate)) {
            candidate.resize(*at + 1);
            events = std::move(candidate);
        } else {
            ++i;
        }
    }
    return events;
}

}  // namespace fuzz

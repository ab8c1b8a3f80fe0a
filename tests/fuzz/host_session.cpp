// Driving the window through the midend as a host does, and the host's side checked.
#include "host_session.h"

#include <cmath>

namespace fuzz {
namespace {

Fault fault(const char* invariant, std::string detail) { return {invariant, std::move(detail)}; }

}  // namespace

// `answer()` runs once here so that `sleepMs_` already holds the midend's first wake-up; a Clock
// event may be the first one applied. `sessions` starts at 1 so that summing figures over sessions
// counts them.
HostSession::HostSession(float timeOfDay)
    : window_(clock_, starter_, [timeOfDay] { return timeOfDay; }), midend_(window_.form(), host_) {
    midend_.start({100, 100});
    answer();
    figures_.sessions = 1;
}

// A snapshot of totals: two equal snapshots mean that these records of the host did not grow in
// between.
HostSession::Asked HostSession::asked() const {
    return {host_.log.size(),       host_.captures.size(), host_.moves.size(),
            host_.handOvers.size(), host_.minimises,       host_.draws};
}

// The form's twips at scale 1 to the nearest pixel, on a screen where the window is
// where the host last put it.
rt::PointerAt HostSession::pointerAt(rt::Point twips) const {
    const rt::PixelPoint window = midend_.truePlace();
    const rt::PixelGeometry g;
    return {{window.x + g.pixelAt(twips.x), window.y + g.pixelAt(twips.y)}, window};
}

// The counts are read before `afterEvents`, so the moves and minimises carried out below are the
// ones that call asked for.
void HostSession::answer() {
    const std::size_t moves = host_.moves.size();
    const int minimises = host_.minimises;
    sleepMs_ = midend_.afterEvents();
    // The last request stands. With none so far, `captured_` keeps its initial false.
    if (host_.captures.size() > 0) captured_ = host_.captures.back();
    // The window lands where it was asked to go, and minimises when asked.
    if (host_.moves.size() > moves) {
        // Several moves in one batch land once, at the last place, yet each counts in the figures.
        midend_.placed(host_.moves.back());
        figures_.windowMoves += static_cast<long long>(host_.moves.size() - moves);
    }
    // Further requests while minimised change nothing until a Restore event clears the flag.
    if (host_.minimises > minimises && !minimised_) {
        minimised_ = true;
        midend_.minimisedChanged(true);
        ++figures_.minimised;
    }
}

// The host sleeps until the wake-up the midend asked for, and answers then.
void HostSession::advanceClock(double ms) {
    constexpr int MaxWakeUps = 400;
    const double end = clock_.nowMs() + ms;
    // `answer()` renews `sleepMs_` on each pass. With 1000 ms to go and a steady wake-up of 300,
    // it wakes at 300, 600 and 900, then stops since 1200 is past the end. The cap ends the loop
    // even if a wake-up of 0 ms keeps the clock still.
    for (int wake = 0; wake < MaxWakeUps && sleepMs_ && clock_.nowMs() + *sleepMs_ <= end; ++wake) {
        clock_.set(clock_.nowMs() + *sleepMs_);
        answer();
    }
    clock_.set(end);
    answer();
}

std::optional<Fault> HostSession::apply(const Event& e) {
    ++figures_.events;
    const bool endedBefore = ended();
    const long long startedBefore = starter_.started;
    switch (e.kind) {
        case EventKind::Press:
            held_ |= e.button;
            midend_.press(e.button, e.shift, pointerAt(e.at));
            break;
        case EventKind::Move:
            midend_.move(e.shift, pointerAt(e.at));
            break;
        case EventKind::Release:
            held_ &= ~e.button;
            midend_.release(e.button, e.shift, pointerAt(e.at));
            break;
        case EventKind::CancelPress:
            // The host took the pointer away (another client's grab, the focus lost).
            held_ = 0;
            // `captured_` is not cleared here: it follows only the midend's own requests, read in
            // `answer()`.
            midend_.captureLost();
            break;
        case EventKind::Clock:
            advanceClock(e.ms);
            break;
        case EventKind::Restore:
            if (minimised_) {
                minimised_ = false;
                midend_.minimisedChanged(false);
            }
            break;
    }
    // `advanceClock` has already answered at its end.
    if (e.kind != EventKind::Clock) answer();
    // Taken once, after the answer, so requests made while closing belong to the time before the
    // close.
    if (!endedBefore && ended()) atClose_ = asked();
    figures_.addressesOpened += starter_.started - startedBefore;
    auto broken = check(e);
    if (broken) ++figures_.faults;
    return broken;
}

std::optional<Fault> HostSession::check(const Event& e) {
    if (atClose_) {
        if (sleepMs_) return fault("timer after close", "a wake-up is asked for after the close");
        if (asked() != *atClose_) {
            return fault("host after close", "the host was asked for something on \"" +
                                                 describe(e) + "\" after the close");
        }
        if (captured_) return fault("capture after close", "the pointer is still held");
        return std::nullopt;
    }
    const int formHeld = midend_.buttonsHeld();
    // Captured exactly while the form holds a button, judged by the form's buttons and not by
    // `held_`.
    if (captured_ != (formHeld != 0)) {
        return fault("capture", std::string("the pointer is ") + (captured_ ? "" : "not ") +
                                    "held with the form's buttons at " + std::to_string(formHeld) +
                                    " after \"" + describe(e) + "\"");
    }
    // Reached when both sides agree that a button is held, which the check above lets pass.
    if (e.kind == EventKind::CancelPress && formHeld != 0) {
        return fault("capture", "buttons still held after the capture's loss");
    }
    return std::nullopt;
}

}  // namespace fuzz

// The fuzz run: sessions, fault reports and their shortest reproducing sequences.
#include "fuzz_run.h"

#include <string>

namespace fuzz {

namespace {

// Shrinking takes thousands of replays: only the first few faults get it.
constexpr int FaultsShrunk = 3;

// Names the control under a press that starts with no button held, and gives an empty string for
// other events. It reads the window as it stands, so call it before the event is applied. A
// control of index 2 gets "(2)" after its name; a negative index adds nothing.
std::string landsOn(const kelvoru::frmKelvoru& w, const Event& e) {
    if (e.kind != EventKind::Press || w.form().buttonsHeld() != 0) return "";
    const rt::Control* c = w.form().controlAt(e.at);
    if (!c) return "  (no control)";
    return "  (on " + c->name() + (c->Index() < 0 ? "" : "(" + std::to_string(c->Index()) + ")") +
           ")";
}

// Writes the fault line, then, if asked, shrinks the events and replays the result in a fresh
// session to annotate each step.
void reportFault(std::ostream& out, float timeOfDay, const std::vector<Event>& events,
                 const Fault& fault, bool shrinkIt, const Sabotage& sabotage) {
    out << "FAULT [" << fault.invariant << "] " << fault.detail << "\n";
    if (!shrinkIt) return;
    const std::vector<Event> shortest = shrink(timeOfDay, events, fault, sabotage);
    out << "shortest reproducing sequence: " << shortest.size() << " of " << events.size()
        << " events, from a fresh window seeded with the time of day " << timeOfDay << ":\n";
    Session s(timeOfDay, sabotage);
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        const std::string where = landsOn(s.window(), shortest[i]);
        out << "  " << i + 1 << ". " << describe(shortest[i]) << where << "\n";
        // The replay ends at the first broken invariant and prints that one, which may be worded
        // differently from the fault above.
        if (auto broken = s.apply(shortest[i])) {
            out << "  -> [" << broken->invariant << "] " << broken->detail << "\n";
            break;
        }
    }
}

// Sessions of random events until `events` have been applied, each started anew now and
// then (also without the close button) and seeded with a random time of day. A session
// goes on until a fault, which `faulted` reports, or for its length; once its window has
// ended, for `eventsAfterEnd` more events at most. `faulted` is given the time of day,
// the session's events so far, the fault and how many faults came before it.
template <class S, class Faulted, class... SessionArgs>
Figures runSessions(std::uint64_t seed, long long events, long long eventsAfterEnd,
                    Faulted faulted, const SessionArgs&... sessionArgs) {
    EventSource source(seed);
    Figures total;
    std::vector<Event> batch, log;
    while (total.events < events) {
        const float timeOfDay = static_cast<float>(source.uniform(0, 86400));
        const long long length = 2000 + source.pick(40000);
        S s(timeOfDay, sessionArgs...);
        log.clear();
        bool broke = false;
        long long afterEnd = 0;
        while (!broke && (!s.ended() || afterEnd < eventsAfterEnd) &&
               s.figures().events < length && total.events + s.figures().events < events) {
            batch.clear();
            source.next(s.window(), s.hostButtonsHeld(), batch);
            for (const Event& e : batch) {
                log.push_back(e);
                afterEnd += s.ended();
                if (auto broken = s.apply(e)) {
                    faulted(timeOfDay, log, *broken, total.faults);
                    broke = true;
                    break;
                }
            }
        }
        total.add(s.figures());
    }
    return total;
}

}  // namespace

Figures run(std::uint64_t seed, long long events, std::ostream& report, Sabotage sabotage) {
    return runSessions<Session>(
        seed, events, 0,
        [&](float timeOfDay, const std::vector<Event>& log, const Fault& fault, long long before) {
            reportFault(report, timeOfDay, log, fault, before + 1 <= FaultsShrunk, sabotage);
        },
        sabotage);
}

// A few events go on after the close, as a host's queue may still hold them.
Figures runThroughMidend(std::uint64_t seed, long long events, std::ostream& report) {
    constexpr std::size_t EventsShown = 12;
    return runSessions<HostSession>(
        seed, events, 3,
        [&](float timeOfDay, const std::vector<Event>& log, const Fault& fault, long long) {
            report << "FAULT [" << fault.invariant << "] " << fault.detail << "\nthe last events of "
                   << log.size() << " in a session seeded with the time of day " << timeOfDay
                   << ":\n";
            for (std::size_t i = log.size() > EventsShown ? log.size() - EventsShown : 0;
                 i < log.size(); ++i) {
                report << "  " << i + 1 << ". " << describe(log[i]) << "\n";
            }
        });
}

void printFigures(std::ostream& out, const Figures& f) {
    out << f.events << " events, " << f.faults << " faults; " << f.sessions
        << " sessions; games won"
        << " by the computer " << f.computerWins << ", by the player " << f.playerWins << ", drawn "
        << f.draws << "; new games " << f.newGames << "; about cycles " << f.aboutCycles
        << "; window moves " << f.windowMoves << "; minimised " << f.minimised
        << "; addresses opened " << f.addressesOpened << "\n";
}

}  // namespace fuzz

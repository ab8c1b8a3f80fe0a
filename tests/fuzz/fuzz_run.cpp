// The fuzz run: sessions, fault reports and their shortest reproducing sequences.
#include "fuzz_run.h"

#include <string>

namespace fuzz {

namespace {

// Shrinking takes thousands of replays: only the first few faults get it.
constexpr int FaultsShrunk = 3;

std::string landsOn(const kelvoru::frmKelvoru& w, const Event& e) {
    if (e.kind != EventKind::Press || w.form().buttonsHeld() != 0) return "";
    const rt::Control* c = w.form().controlAt(e.at);
    if (!c) return "  (no control)";
    return "  (on " + c->name() + (c->Index() < 0 ? "" : "(" + std::to_string(c->Index()) + ")") +
           ")";
}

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
        if (auto broken = s.apply(shortest[i])) {
            out << "  -> [" << broken->invariant << "] " << broken->detail << "\n";
            break;
        }
    }
}

}  // namespace

Figures run(std::uint64_t seed, long long events, std::ostream& report, Sabotage sabotage) {
    EventSource source(seed);
    Figures total;
    std::vector<Event> batch, log;
    while (total.events < events) {
        const float timeOfDay = static_cast<float>(source.uniform(0, 86400));
        // Now and then the program starts anew, also without the close button.
        const long long length = 2000 + source.pick(40000);
        Session s(timeOfDay, sabotage);
        log.clear();
        bool faulted = false;
        while (!faulted && !s.ended() && s.figures().events < length &&
               total.events + s.figures().events < events) {
            batch.clear();
            source.next(s.window(), s.hostButtonsHeld(), batch);
            for (const Event& e : batch) {
                log.push_back(e);
                if (auto broken = s.apply(e)) {
                    reportFault(report, timeOfDay, log, *broken, total.faults + 1 <= FaultsShrunk,
                                sabotage);
                    faulted = true;
                    break;
                }
            }
        }
        total.add(s.figures());
    }
    return total;
}

Figures runThroughMidend(std::uint64_t seed, long long events, std::ostream& report) {
    constexpr std::size_t EventsShown = 12;
    EventSource source(seed);
    Figures total;
    std::vector<Event> batch, log;
    while (total.events < events) {
        const float timeOfDay = static_cast<float>(source.uniform(0, 86400));
        const long long length = 2000 + source.pick(40000);
        HostSession s(timeOfDay);
        log.clear();
        bool faulted = false;
        // A few events go on after the close, as a host's queue may still hold them.
        long long afterClose = 0;
        while (!faulted && afterClose < 3 && s.figures().events < length &&
               total.events + s.figures().events < events) {
            batch.clear();
            source.next(s.window(), s.hostButtonsHeld(), batch);
            for (const Event& e : batch) {
                log.push_back(e);
                afterClose += s.ended();
                if (auto broken = s.apply(e)) {
                    report << "FAULT [" << broken->invariant << "] " << broken->detail
                           << "\nthe last events of " << log.size()
                           << " in a session seeded with the time of day " << timeOfDay << ":\n";
                    for (std::size_t i = log.size() > EventsShown ? log.size() - EventsShown : 0;
                         i < log.size(); ++i) {
                        report << "  " << i + 1 << ". " << describe(log[i]) << "\n";
                    }
                    faulted = true;
                    break;
                }
            }
        }
        total.add(s.figures());
    }
    return total;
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

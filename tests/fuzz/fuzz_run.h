// A whole fuzz run: sessions of the window one after another until the event
// count is reached, each fault reported with a shortest reproducing sequence.
#pragma once

#include <cstdint>
#include <ostream>

#include "event_source.h"
#include "host_session.h"
#include "session.h"

namespace fuzz {

// Runs `events` events from `seed`; faults and their sequences go to `report`.
Figures run(std::uint64_t seed, long long events, std::ostream& report, Sabotage sabotage = {});

// The same through the midend and a recording host (host_session.h): each fault with
// the events of its session that led to it, the last few of them.
Figures runThroughMidend(std::uint64_t seed, long long events, std::ostream& report);

// One line of figures, such as "1000000 events, 0 faults, ...".
void printFigures(std::ostream& out, const Figures& f);

}  // namespace fuzz

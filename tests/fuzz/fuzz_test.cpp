// The fixed-seed fuzz run, and the driver's own checks: it catches a planted fault and
// shrinks it to the few events that matter.
#include <gtest/gtest.h>

#include <sstream>

#include "fuzz_run.h"
#include "runtime/mouse.h"

namespace {

// Large enough to reach won games on both sides, drags and whole about cycles;
// small enough to stay well under a minute under the sanitizers.
constexpr long long FixedRunEvents = 1000000;

TEST(FuzzRun, AFixedSeedRunBreaksNoInvariantAndReachesEveryPartOfTheGame) {
    std::ostringstream report;
    const fuzz::Figures f = fuzz::run(20261222, FixedRunEvents, report);
    std::ostringstream figures;
    fuzz::printFigures(figures, f);
    SCOPED_TRACE(figures.str());
    EXPECT_EQ(f.faults, 0) << report.str();
    EXPECT_EQ(f.events, FixedRunEvents);
    EXPECT_GT(f.computerWins, 0);
    EXPECT_GT(f.playerWins, 0);
    EXPECT_GT(f.draws, 0);
    EXPECT_GT(f.aboutCycles, 0);
    EXPECT_GT(f.windowMoves, 0);
    EXPECT_GT(f.sessions, 1);
}

// Through the midend and a recording host: the capture follows the buttons, and once
// the game has closed no timer wakes the host and nothing more is asked of it.
TEST(FuzzRun, AFixedSeedRunThroughTheMidendKeepsTheHostContract) {
    std::ostringstream report;
    const fuzz::Figures f = fuzz::runThroughMidend(20270104, FixedRunEvents / 4, report);
    std::ostringstream figures;
    fuzz::printFigures(figures, f);
    SCOPED_TRACE(figures.str());
    EXPECT_EQ(f.faults, 0) << report.str();
    EXPECT_EQ(f.events, FixedRunEvents / 4);
    // Closed many times over, and played, dragged and minimised on the way.
    EXPECT_GT(f.sessions, 5);
    EXPECT_GT(f.minimised, 0);
}

// A score written with a leading zero once the player has won: the run must
// report it, and shrink it to the moves of one won game.
TEST(FuzzRun, APlantedFaultIsReportedWithAShortSequence) {
    auto sabotage = [](kelvoru::frmKelvoru& w) {
        if (w.lbl1.Caption == "1") w.lbl1.Caption = "01";
    };
    std::ostringstream report;
    const fuzz::Figures f = fuzz::run(7, 200000, report, sabotage);
    ASSERT_GT(f.faults, 0);
    const std::string text = report.str();
    EXPECT_NE(text.find("FAULT [score text]"), std::string::npos) << text;
    const auto at = text.find("shortest reproducing sequence: ");
    ASSERT_NE(at, std::string::npos) << text;
    const int length = std::stoi(text.substr(at + 31));
    // A won game against a computer that blocks takes four clicks of two events and the
    // clock between them at the least; the run's session was thousands long.
    EXPECT_LE(length, 30) << text;
}

TEST(FuzzRun, EachInvariantNamesWhatBroke) {
    struct Case {
        const char* invariant;
        fuzz::Sabotage sabotage;
    } cases[] = {
        {"cell picture", [](kelvoru::frmKelvoru& w) { w.Img(4).Picture = w.imgComp.Picture; }},
        {"cell code", [](kelvoru::frmKelvoru& w) { w.Img(0).Tag = "3"; }},
        {"game state", [](kelvoru::frmKelvoru& w) { w.cmd1.Enabled = true; }},
        {"about phase", [](kelvoru::frmKelvoru& w) { w.Timer4.Enabled = true; }},
        {"buttons held",
         [](kelvoru::frmKelvoru& w) {
             w.form().mouseDown(rt::MouseButton::Middle, 0, {100, 100});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invariant);
        fuzz::Session s(1000, c.sabotage);
        const auto broken = s.apply(fuzz::clockEvent(1));
        ASSERT_TRUE(broken.has_value());
        EXPECT_EQ(broken->invariant, c.invariant);
    }
}

}  // namespace

// The window as text for a screen reader: it follows the game's own labels through a
// match and the about screen.
#include "window/screen_text.h"

#include "window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ScreenTextTest : public WindowFixture {
public:
    Lines text() const { return kelvoru::screenText(w); }
};

TEST_F(ScreenTextTest, TheNamesScoresAndStatusFollowAMatch) {
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ваш ход"}));
    clickCell(4);
    // The clock has not moved since the click, so the computer's reply is still pending.
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ход компьютера"}));
    playOut();
    const Lines ended = text();
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0], "Вы: " + w.lbl1.Caption);
    EXPECT_EQ(ended[1], "Комп: " + w.lbl2.Caption);
    EXPECT_EQ(ended[2], w.lblStatus.Caption);
    // The status line is the same on both sides, so only a changed score line can make the two
    // differ.
    EXPECT_NE(ended, (Lines{"Вы: 0", "Комп: 0", w.lblStatus.Caption}))
        << "a won or drawn game shows in the text: " << ended[2];
}

TEST_F(ScreenTextTest, TheAboutScreenIsReadOnlyWhileItShowsAndNothingDuringTheFlights) {
    click(w.Label1);
    // One timer tick, which leaves the flight under way.
    runFor(15);
    EXPECT_EQ(text(), Lines{}) << "in the flight out";
    // Outlasts the flight: a hundred ticks of 15 ms take 1500 ms.
    runFor(2000);
    EXPECT_EQ(text(), (Lines{"Kelvoru", "От", "OLM SOFTWARE",
                             "Следите за обновлениями, новыми версиями и новыми программами",
                             kelvoru::frmKelvoru::MakerAddress, "Назад"}));
    click(w.Back);
    // Read with no time run since the click: the text has to be gone as soon as the flight home
    // starts.
    EXPECT_EQ(text(), Lines{}) << "in the flight home";
    runFor(2000);
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ваш ход"}));
}

}  // namespace

namespace {

using Rows = std::vector<std::vector<std::string>>;

class BoardTextTest : public WindowFixture {
public:
    // One reading serves the whole test, since what it tells depends on what came before.
    kelvoru::ScreenReading reading;
    // Needs at least one line: back() on an empty list is undefined, so don't call it in
    // mid-flight.
    std::string last() { return reading.lines(w).back(); }
};

TEST_F(BoardTextTest, TheBoardIsReadRowByRowAndHiddenWithTheAboutScreen) {
    // Sets tags and pictures only; the turn and the status stay as at the start. 1 reads as a
    // cross, 2 as a nought, 0 as empty.
    setBoard("120/002/010");
    EXPECT_EQ(kelvoru::boardText(w), (Rows{{"крестик", "нолик", "пусто"},
                                           {"пусто", "пусто", "нолик"},
                                           {"пусто", "крестик", "пусто"}}));
    click(w.Label1);
    runFor(15);
    EXPECT_EQ(kelvoru::boardText(w), Rows{}) << "in the flight out";
    runFor(2000);
    EXPECT_EQ(kelvoru::boardText(w), Rows{}) << "on the about screen";
}

TEST_F(BoardTextTest, TheComputersCrossIsToldWhereItIsUntilTheBoardChanges) {
    EXPECT_EQ(last(), "Ваш ход");
    clickCell(0);
    EXPECT_EQ(last(), "Ход компьютера");
    runFor(1000);
    // The search has no bound of its own and relies on the computer having moved in the second
    // just run.
    int cross = 0;
    while (w.Img(cross).Tag != kelvoru::CellCode::Computer) ++cross;
    EXPECT_EQ(last(), "Компьютер поставил крестик " + kelvoru::cellPlace(cross));
    EXPECT_EQ(last(), "Компьютер поставил крестик " + kelvoru::cellPlace(cross)) << "read again";
    // Cell 0 is the player's, so this finds cell 1, or cell 2 if the cross stands in 1.
    int empty = 0;
    while (w.Img(empty).Tag != kelvoru::CellCode::Empty) ++empty;
    clickCell(empty);
    EXPECT_EQ(last(), "Ход компьютера") << "the player's move ends it";
    // Gone over the about screen, and not told again after it.
    runFor(1000);
    click(w.Label1);
    runFor(2000);
    EXPECT_EQ(reading.lines(w), kelvoru::screenText(w));
    click(w.Back);
    runFor(2000);
    EXPECT_EQ(reading.lines(w), kelvoru::screenText(w));
}

TEST_F(BoardTextTest, EachCellHasItsOwnPlace) {
    std::vector<std::string> places;
    for (int i = 0; i < 9; ++i) places.push_back(kelvoru::cellPlace(i));
    EXPECT_EQ(places[0], "вверху слева");
    EXPECT_EQ(places[4], "в центре");
    EXPECT_EQ(places[8], "внизу справа");
    // unique drops only neighbouring duplicates, hence the sort; it returns the end only if all
    // nine places differ.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
}

}  // namespace

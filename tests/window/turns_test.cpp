// Tests of the course of a game and of a match.
#include <algorithm>
#include <functional>

#include "window_fixture.h"

namespace {

using TurnsTest = WindowFixture;

// game() reads as the board by rows (2 the player, 1 the computer, 0 empty), the status line,
// whether it is the player's turn, Timer2, "New", and the score, the player's first.
TEST_F(TurnsTest, ThePlayersMarkAtOnceAndTheComputersASecondLater) {
    clickCell(4);
    EXPECT_EQ(game(), "000/020/000 | Ход компьютера | turn no | timer on | new off | 0:0");
    EXPECT_EQ(w.Img(4).Picture, w.imgPiop.Picture);
    // 999 ms and then 1 more pin the tick to the full second.
    runFor(999);
    EXPECT_EQ(board(), "000/020/000");
    runFor(1);
    EXPECT_EQ(w.lblStatus.Caption, "Ваш ход");
    // Counted instead of looked up in a known cell: with no line to complete or block, the
    // computer draws its cell at random.
    int computers = 0;
    for (int i = 0; i < 9; ++i) {
        if (w.Img(i).Tag == "1") {
            ++computers;
            EXPECT_EQ(w.Img(i).Picture, w.imgComp.Picture);
        }
    }
    EXPECT_EQ(computers, 1);
    EXPECT_TRUE(w.rules().PlayerTurn);
    EXPECT_FALSE(w.Timer2.Enabled);
}

// Each event in each state of a game.
TEST_F(TurnsTest, EveryEventInEveryState) {
    // In the computer's tick case the player's cell 4 gives 122/120/000, and the computer then
    // completes the left column at cell 6. The finished games are reached by calling Timer2_Timer
    // directly, which finds the row already on the board and scores it without a wait.
    struct Case {
        const char* name;
        const char* board;
        std::function<void(TurnsTest&)> reach;  // from the start, with `board` set
        std::function<void(TurnsTest&)> event;
        const char* expected;
    } cases[] = {
        {"player to move, empty cell", "100/000/000", nullptr, [](TurnsTest& t) { t.clickCell(8); },
         "100/000/002 | Ход компьютера | turn no | timer on | new off | 0:0"},
        {"player to move, marked cell", "100/000/000", nullptr,
         [](TurnsTest& t) { t.clickCell(0); },
         "100/000/000 | Ваш ход | turn yes | timer off | new off | 0:0"},
        {"player to move, New is not delivered", "100/000/000", nullptr,
         [](TurnsTest& t) { t.click(t.w.cmd1); },
         "100/000/000 | Ваш ход | turn yes | timer off | new off | 0:0"},
        {"computer to move, empty cell", "100/000/000", [](TurnsTest& t) { t.clickCell(8); },
         [](TurnsTest& t) { t.clickCell(5); },
         "100/000/002 | Ход компьютера | turn no | timer on | new off | 0:0"},
        {"computer to move, tick", "122/100/000", [](TurnsTest& t) { t.clickCell(4); },
         [](TurnsTest& t) { t.runFor(1000); },
         "122/120/100 | Комп выграл | turn no | timer off | new on | 0:1"},
        {"game over, empty cell", "111/220/200", [](TurnsTest& t) { t.w.Timer2_Timer(); },
         [](TurnsTest& t) { t.clickCell(5); },
         "111/220/200 | Комп выграл | turn no | timer off | new on | 0:1"},
        {"game over, New", "111/220/200", [](TurnsTest& t) { t.w.Timer2_Timer(); },
         [](TurnsTest& t) { t.click(t.w.cmd1); },
         "000/000/000 | Ход компа | turn no | timer on | new off | 0:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TurnsTest& t = *this;
        // A fresh start for each case, so that no score or running timer carries over; the board
        // is set after it.
        restart();
        setBoard(c.board);
        // Empty where the board alone is the state wanted, and calling an empty std::function
        // throws.
        if (c.reach) c.reach(t);
        c.event(t);
        EXPECT_EQ(game(), c.expected);
    }
}

TEST_F(TurnsTest, APlayersWinIsAnnouncedOnTheTickWithoutAComputerMove) {
    setBoard("220/110/000");
    clickCell(2);
    runFor(999);
    // The row is complete, yet the score is still 0:0: the win is counted by the tick, not by the
    // click.
    EXPECT_EQ(game(), "222/110/000 | Ход компьютера | turn no | timer on | new off | 0:0");
    runFor(1);
    EXPECT_EQ(game(), "222/110/000 | Вы выграли | turn no | timer off | new on | 1:0");
}

TEST_F(TurnsTest, TheComputersWinIsAnnouncedOnItsOwnTick) {
    // Cell 8 leaves both sides a line to finish, the computer at cell 2 and the player at cell 5.
    // The computer must complete its own instead of blocking.
    setBoard("110/220/000");
    clickCell(8);
    runFor(1000);
    EXPECT_EQ(game(), "111/220/002 | Комп выграл | turn no | timer off | new on | 0:1");
}

TEST_F(TurnsTest, DrawsOnEitherSidesFifthMark) {
    setBoard("121/122/210");  // the player's fifth mark fills the board
    clickCell(8);
    runFor(1000);
    EXPECT_EQ(game(), "121/122/212 | ничья | turn no | timer off | new on | 0:0");

    // After the player's cell 3 just cell 8 is left. Its lines are all mixed, so there is nothing
    // to complete or block, and the random draw can end nowhere else.
    setBoard("212/011/120");  // the computer's fifth mark fills it, drawn at random
    // The draw above left the turn off and "New" on, so both are put back by hand to resume play.
    w.rules().PlayerTurn = true;
    w.cmd1.Enabled = false;
    clickCell(3);
    runFor(1000);
    EXPECT_EQ(game(), "212/211/121 | ничья | turn no | timer off | new on | 0:0");
}

TEST_F(TurnsTest, ScoresCountPastNine) {
    // The caption itself holds the score, so setting it stands in for nine won games. It must be
    // counted up as a number: 9 becomes 10.
    w.lbl1.Caption = "9";
    setBoard("220/110/000");
    clickCell(2);
    runFor(1000);
    EXPECT_EQ(w.lbl1.Caption, "10");
}

TEST_F(TurnsTest, TheOpenerAlternatesWhateverTheResults) {
    std::vector<std::string> openers;
    // Inside the loop the counter hides the fixture's game().
    for (int game = 1; game <= 6; ++game) {
        if (game > 1) {
            click(w.cmd1);
            EXPECT_EQ(board(), "000/000/000");
            EXPECT_FALSE(w.cmd1.Enabled);
        }
        // Read before any move, while the status line still tells who opens. playOut must then
        // finish the game, since "New" takes no click until it is over.
        openers.push_back(w.lblStatus.Caption);
        playOut();
    }
    EXPECT_EQ(openers, (std::vector<std::string>{"Ваш ход", "Ход компа", "Ваш ход", "Ход компа",
                                                 "Ваш ход", "Ход компа"}));
    // The computer plays first-empty-cell badly enough to win some.
    EXPECT_NE(w.lbl2.Caption, "0");
}

TEST_F(TurnsTest, AComputerOpeningPlacesItsMarkASecondAfterNew) {
    setBoard("220/110/000");
    clickCell(2);
    runFor(1000);
    click(w.cmd1);
    // The player opened the game just won, so the computer opens this one, and the 1:0 survives
    // the new game.
    EXPECT_EQ(game(), "000/000/000 | Ход компа | turn no | timer on | new off | 1:0");
    clickCell(4);  // not the player's turn
    runFor(999);
    EXPECT_EQ(board(), "000/000/000");
    // The full second counts from "New": the refused click must not have started the wait again.
    runFor(1);
    EXPECT_EQ(w.lblStatus.Caption, "Ваш ход");
    EXPECT_EQ(marks('1'), 1);
    EXPECT_TRUE(w.rules().PlayerTurn);
}

}  // namespace

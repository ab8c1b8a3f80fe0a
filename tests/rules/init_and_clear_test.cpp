// Tests of the line table, the seeding and clearing the board.
#include "board_fixture.h"

namespace {

using InitAndClearTest = BoardFixture;

TEST_F(InitAndClearTest, InitGameFillsTheLineTable) {
    // Rows, then columns, then diagonals. The order counts: ComputerMoveTest expects the earlier
    // line to supply the move when two lines offer one.
    const std::array<std::array<std::int32_t, 3>, 8> expected{{
        {0, 1, 2},
        {3, 4, 5},
        {6, 7, 8},
        {0, 3, 6},
        {1, 4, 7},
        {2, 5, 8},
        {0, 4, 8},
        {2, 4, 6},
    }};
    EXPECT_EQ(rules.Lines, expected);
}

TEST_F(InitAndClearTest, InitGameSeedsWithTheTimeOfDay) {
    // The fixture reseeded with 12345 after its own InitGame, so a second call is needed to bring
    // back the clock's seed.
    rules.InitGame();
    rt::Random expected;
    expected.Randomize(43210.25f);
    EXPECT_EQ(rng.Rnd(), expected.Rnd());
}

TEST_F(InitAndClearTest, ClearBoardEmptiesEveryCellAndEndsTheTurn) {
    setBoard("121/212/121");
    // Both flags start true, so the test can tell the one that ClearBoard resets from the one it
    // must leave.
    rules.PlayerTurn = true;
    rules.PlayerStarted = true;
    rules.ClearBoard();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Img(i).Tag, "0");
        EXPECT_TRUE(Img(i).Picture.empty());
    }
    EXPECT_FALSE(rules.PlayerTurn);
    EXPECT_TRUE(rules.PlayerStarted);
}

}  // namespace

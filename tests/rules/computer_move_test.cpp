#include <set>

#include "board_fixture.h"
#include "runtime/convert.h"

namespace {

using ComputerMoveTest = BoardFixture;

TEST_F(ComputerMoveTest, WinsElseBlocksInLineOrder) {
    struct Case {
        const char* board;
        int move;
    } cases[] = {
        {"110/000/000", 2},  {"101/000/000", 1},  {"011/000/000", 0},  // each of the three tests
        {"100/000/001", 4},   // the free middle of a diagonal
        {"220/000/110", 8},   // winning beats blocking, though the player's line comes first
        {"102/220/001", 5},   // the middle row (line 1) before the diagonal (line 7)
        {"220/010/000", 2},   // block
        {"112/000/000", -1},  // two and one of the other side: no move, random
        {"000/000/000", -1}, {"210/000/012", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        setBoard(c.board);
        const int move = rules.ComputerMove();
        if (c.move >= 0) {
            EXPECT_EQ(move, c.move);
        } else {
            EXPECT_GE(move, 0);
            EXPECT_LE(move, 8);
        }
    }
}

TEST_F(ComputerMoveTest, DrawsARandomNumberOnlyWhenNoLineOffersAMove) {
    rt::Random shadow;
    rng.Randomize(99);
    shadow.Randomize(99);
    setBoard("110/000/000");
    rules.ComputerMove();
    setBoard("000/000/000");
    EXPECT_EQ(rules.ComputerMove(),
              rt::IntFloor(shadow.Rnd() * 9));  // the first draw is still unused
}

TEST_F(ComputerMoveTest, RandomMovesCoverEveryCellAndMayNameAMarkedOne) {
    setBoard("121/102/212");  // one empty cell, no line to win or block
    std::set<int> seen;
    for (int calls = 0; calls < 500; ++calls) seen.insert(rules.ComputerMove());
    EXPECT_EQ(seen.size(), 9u);
    // The caller asks again until a draw lands on the empty cell.
    int c;
    do {
        c = rules.ComputerMove();
    } while (Img(c).Tag != "0");
    EXPECT_EQ(c, 4);
}

}  // namespace

// Tests of the computer's choice of cell.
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
        {"110/000/000", 2}, {"101/000/000", 1}, {"011/000/000", 0},  // each of the three tests
        {"100/000/001", 4},  // the free middle of a diagonal
        {"220/000/110", 8},  // winning beats blocking, though the player's line comes first
        {"102/220/001", 5},  // the middle row (line 1) before the diagonal (line 7)
        {"220/010/000", 2},  // block
        {"202/000/000", 1}, {"000/000/022", 6},  // block, in the other tests' places
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        setBoard(c.board);
        rt::Random shadow;
        shadow.Randomize(12345);
        EXPECT_EQ(rules.ComputerMove(), c.move);
        EXPECT_EQ(rng.Rnd(), shadow.Rnd());  // a found move draws no number
        rng.Randomize(12345);
    }
}

// Boards where no line offers a move: the answer is the generator's next draw, whatever
// cell it names. Many seeds, so that a rule that wrongly found a move (always the same
// cell) cannot pass by luck.
TEST_F(ComputerMoveTest, WithNoMoveOnOfferTheDrawDecides) {
    const char* boards[] = {
        "000/000/000",
        "120/201/000",  // nothing, or no two alike on a line
        // Two of one side and one of the other on a line, in each arrangement and for each
        // side: no move.
        "112/000/000",
        "121/000/000",
        "211/000/000",
        "221/000/000",
        "212/000/000",
        "122/000/000",
        "100/100/200",
        "100/020/001",
        "001/020/100",
        "000/000/211",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        setBoard(board);
        std::set<int> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            rng.Randomize(seed);
            rt::Random shadow;
            shadow.Randomize(seed);
            const int move = rules.ComputerMove();
            EXPECT_EQ(move, rt::IntFloor(shadow.Rnd() * 9)) << "seed " << seed;
            seen.insert(move);
        }
        EXPECT_EQ(seen.size(), 9u);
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

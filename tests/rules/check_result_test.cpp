// Tests of judging a board.
#include "board_fixture.h"

namespace {

using CheckResultTest = BoardFixture;

TEST_F(CheckResultTest, JudgesBoards) {
    struct Case {
        const char* board;
        int result;
    } cases[] = {
        {"000/000/000", 0}, {"121/212/212", 3},  // full, no line: draw
        {"222/112/121", 2},                      // a line beats a full board
        {"222/111/000", 1},  // both lines at once: the computer is looked for first
        {"111/222/000", 1}, {"120/120/100", 1},  // left column
        {"210/021/002", 2},                      // diagonal from the top left
        {"012/021/200", 2},                      // diagonal from the top right
        {"000/000/111", 1},                      // bottom row
        {"002/002/002", 2},                      // right column
        {"121/212/210", 0},                      // one empty cell, no line
        {"112/000/000", 0},                      // two of one side and one of the other is no line
        {"212/211/112", 1},                      // full, with the computer's middle column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        setBoard(c.board);
        EXPECT_EQ(rules.CheckResult(), c.result);
    }
}

TEST_F(CheckResultTest, ChangesNothing) {
    setBoard("120/021/002");
    rules.CheckResult();
    const char* expected = "120021002";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Img(i).Tag, std::string(1, expected[i]));
    EXPECT_EQ(Img(0).Picture, cross);
}

}  // namespace

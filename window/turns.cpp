// The course of a game and of a match: the player's move, the computer's answer, "New".
#include "runtime/convert.h"
#include "window/frmKelvoru.h"

namespace kelvoru {

namespace {

// The caption is the only store of the score here: "2" is read as 2, raised to 3 and written back
// as "3".
void addOne(rt::Label& score) { score.Caption = rt::Str(rt::Val(score.Caption) + 1); }

}  // namespace

void frmKelvoru::Form_Load() {
    mod_.InitGame();
    mod_.ClearBoard();
    mod_.PlayerTurn = true;
    lblStatus.Caption = "Ваш ход";
    mod_.PlayerStarted = true;
}

void frmKelvoru::Img_Click(int Index) {
    // Stays false while the computer's answer is pending and after a finished game, so clicks then
    // change nothing.
    if (!mod_.PlayerTurn) return;
    if (Img(Index).Tag != CellCode::Empty) return;
    Img(Index).Picture = imgPiop.Picture;
    Img(Index).Tag = CellCode::Player;
    mod_.PlayerTurn = false;
    Timer2.Enabled = true;
    lblStatus.Caption = "Ход компьютера";
}

void frmKelvoru::Timer2_Timer() {
    // Judges the player's move first; if it ended the game, the computer makes no move.
    std::int32_t r = mod_.CheckResult();
    if (r == GameResult::GoingOn) {
        std::int32_t c;
        // Repeats until ComputerMove names an empty square, so GoingOn must mean that one is left.
        do {
            c = mod_.ComputerMove();
        } while (Img(c).Tag != CellCode::Empty);
        Img(c).Picture = imgComp.Picture;
        Img(c).Tag = CellCode::Computer;
        mod_.PlayerTurn = true;
        lblStatus.Caption = "Ваш ход";
        Timer2.Enabled = false;
        r = mod_.CheckResult();
        if (r == GameResult::GoingOn) return;
    }
    switch (r) {
        case GameResult::ComputerLine:
            lblStatus.Caption = "Комп выграл";
            addOne(lbl2);
            break;
        case GameResult::PlayerLine:
            lblStatus.Caption = "Вы выграли";
            addOne(lbl1);
            break;
        case GameResult::Draw:
            lblStatus.Caption = "ничья";
            break;
    }
    // Takes back the turn granted above when the computer's own move ended the game.
    mod_.PlayerTurn = false;
    Timer2.Enabled = false;
    cmd1.Enabled = true;
}

void frmKelvoru::cmd1_Click() {
    mod_.ClearBoard();
    cmd1.Enabled = false;
    // PlayerStarted tells who opened the previous game, so openings alternate: after Form_Load
    // sets it true, the computer opens the next game through Timer2.
    if (mod_.PlayerStarted) {
        Timer2.Enabled = true;
        mod_.PlayerStarted = false;
        lblStatus.Caption = "Ход компа";
    } else {
        mod_.PlayerTurn = true;
        mod_.PlayerStarted = true;
        lblStatus.Caption = "Ваш ход";
    }
}

}  // namespace kelvoru

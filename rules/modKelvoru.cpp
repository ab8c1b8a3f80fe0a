// The rules over the nine cells: the line table, clearing, judging and the computer's choice.
#include "rules/modKelvoru.h"

#include "runtime/convert.h"

namespace kelvoru {

modKelvoru::modKelvoru(const rt::ControlArray<rt::Image>& cells, rt::Random& rng,
                       std::function<float()> timeOfDay)
    : Img(cells), rng_(rng), timeOfDay_(std::move(timeOfDay)) {}

void modKelvoru::InitGame() {
    rng_.Randomize(timeOfDay_());
    Lines = {{
        {0, 1, 2},  // top row
        {3, 4, 5},  // middle row
        {6, 7, 8},  // bottom row
        {0, 3, 6},  // left column
        {1, 4, 7},  // middle column
        {2, 5, 8},  // right column
        {0, 4, 8},  // diagonal from the top left
        {2, 4, 6},  // diagonal from the top right
    }};
}

void modKelvoru::ClearBoard() {
    for (int i = 0; i <= 8; ++i) {
        // Through a temporary: assigning the literal trips a false -Wrestrict in g++ 12.
        Img(i).Tag = std::string(CellCode::Empty);
        Img(i).Picture = rt::LoadPicture();
    }
    PlayerTurn = false;
}

bool modKelvoru::holds(std::int32_t cell, int mark) const { return rt::Val(Img(cell).Tag) == mark; }

bool modKelvoru::isEmpty(std::int32_t cell) const { return Img(cell).Tag == CellCode::Empty; }

std::int32_t modKelvoru::CheckResult() const {
    // The computer's lines are looked for first, so it wins a board where both have one.
    for (int m = 1; m <= 2; ++m) {
        for (const auto& line : Lines) {
            if (holds(line[0], m) && holds(line[1], m) && holds(line[2], m)) {
                return static_cast<std::int32_t>(rt::Val(Img(line[0]).Tag));
            }
        }
    }
    for (int i = 0; i <= 8; ++i) {
        if (!(rt::Val(Img(i).Tag) > 0)) return GameResult::GoingOn;
    }
    return GameResult::Draw;
}

std::int32_t modKelvoru::ComputerMove() {
    // Winning moves (own marks) before blocking moves, each in line order.
    for (int m = 1; m <= 2; ++m) {
        for (const auto& [a, b, c] : Lines) {
            if (holds(a, m) && holds(b, m) && isEmpty(c)) return c;
            if (holds(a, m) && holds(c, m) && isEmpty(b)) return b;
            if (holds(b, m) && holds(c, m) && isEmpty(a)) return a;
        }
    }
    // May name a marked cell; the caller asks again until it names an empty one.
    return rt::IntFloor(rng_.Rnd() * 9);
}

}  // namespace kelvoru

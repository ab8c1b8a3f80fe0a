// The game's rules: the line table, the two flags, and the procedures that
// clear, judge and choose on the board. The board is the nine cell controls
// themselves; nothing here keeps a copy of it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/random.h"

namespace kelvoru {

// A cell's Tag: its content.
namespace CellCode {
inline constexpr const char* Empty = "0";
inline constexpr const char* Computer = "1";
inline constexpr const char* Player = "2";
}  // namespace CellCode

// What CheckResult returns.
namespace GameResult {
inline constexpr std::int32_t GoingOn = 0;
inline constexpr std::int32_t ComputerLine = 1;
inline constexpr std::int32_t PlayerLine = 2;
inline constexpr std::int32_t Draw = 3;
}  // namespace GameResult

class modKelvoru {
public:
    // `cells` are Img(0)..Img(8), row by row from the top left; `rng` is the
    // program's one generator; `timeOfDay` gives the seed.
    modKelvoru(const rt::ControlArray<rt::Image>& cells, rt::Random& rng,
               std::function<float()> timeOfDay);

    // The eight lines, each three cell indices; rows in the order the scans use.
    std::array<std::array<std::int32_t, 3>, 8> Lines{};
    bool PlayerTurn = false;
    bool PlayerStarted = false;

    void InitGame();
    void ClearBoard();
    std::int32_t CheckResult() const;
    std::int32_t ComputerMove();

private:
    bool holds(std::int32_t cell, int mark) const;
    bool isEmpty(std::int32_t cell) const;

    const rt::ControlArray<rt::Image>& Img;
    rt::Random& rng_;
    std::function<float()> timeOfDay_;
};

}  // namespace kelvoru

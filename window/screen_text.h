// What the window shows as text, for those who cannot see it (a screen reader reads
// it aloud): the lines a person reading the window would say, in reading order, and
// the board as a grid of cells.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "window/frmKelvoru.h"

namespace kelvoru {

// On the play screen: each side's name with its score ("Вы: 1"), then the status line.
// While the about screen shows: its texts, top to bottom. During a flight, nothing:
// what shows is in motion.
std::vector<std::string> screenText(const frmKelvoru& w);

// The board's rows, top to bottom, each its three cells left to right: "пусто",
// "нолик" (the player's ball) or "крестик" (the computer's cross). None while the
// about screen or a flight covers the board.
std::vector<std::vector<std::string>> boardText(const frmKelvoru& w);

// Where cell `i` (0 to 8, row by row) is, as a person says it: "вверху слева".
std::string cellPlace(int i);

// The window read again after each change: screenText, and after it, once the
// computer has put down a cross, a line that says where ("Компьютер поставил крестик в
// центре"), until the board changes again.
class ScreenReading {
public:
    std::vector<std::string> lines(const frmKelvoru& w);

private:
    std::array<std::string, 9> board_{};
    std::optional<int> computerMove_;
};

}  // namespace kelvoru

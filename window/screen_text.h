// What the window shows as text, for those who cannot see it (a screen reader reads
// it aloud): the lines a person reading the window would say, in reading order.
#pragma once

#include <string>
#include <vector>

#include "window/frmKelvoru.h"

namespace kelvoru {

// On the play screen: each side's name with its score ("Вы: 1"), then the status line.
// While the about screen shows: its texts, top to bottom. During a flight, nothing:
// what shows is in motion.
std::vector<std::string> screenText(const frmKelvoru& w);

}  // namespace kelvoru

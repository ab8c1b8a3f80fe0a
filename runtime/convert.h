// Text and number conversions as the game's code uses them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The number a text starts with, after leading blanks: " 12abc" gives 12,
// "-1.5e2x" gives -150; a text with no leading number gives 0.
double Val(std::string_view text);

// The shortest decimal text that reads back as `value`, with no leading blank: 10 gives "10".
std::string Str(double value);

// Both conversions to a 32-bit integer hold a value beyond the range at the
// nearest end of it (1e10 gives 2147483647, -inf gives -2147483648), and give 0
// for NaN.

// Rounds to the nearest integer, a half going to the even neighbour: 100.5 gives
// 100, 101.5 gives 102.
std::int32_t CIntHalfEven(double value);

// Rounds down: 8.99 gives 8, -0.5 gives -1.
std::int32_t IntFloor(double value);

}  // namespace rt

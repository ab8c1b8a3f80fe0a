// Doubles as decimal text and back, exactly, with a small big-integer arithmetic: the
// C++ library's floating to_chars brings some 115 KB of tables, and not every one has
// from_chars for double.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The shortest decimal that reads back as `value`, the one nearest to it where several
// are as short, in the shorter of fixed and scientific notation (fixed on a tie), as
// std::to_chars(value) writes it: 10 gives "10", 0.1 "0.1", 1e+20 "1e+20".
std::string shortestDecimal(double value);

// The double nearest to a decimal number (a half to the even neighbour): `number` is
// an optional sign, digits with at most one '.' and at least one digit, and an optional
// exponent (e or E, an optional sign, digits). Beyond the range it gives infinity or 0.
double readDecimal(std::string_view number);

}  // namespace rt

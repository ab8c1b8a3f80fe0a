// Text and number conversions.
#include "runtime/convert.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "runtime/decimal.h"

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the front of `s` (sign, digits, fraction, exponent).
std::size_t numberPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    std::size_t digits = i - intStart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        digits += i - fracStart;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        if (j > expStart) i = j;
    }
    return i;
}

}  // namespace

double Val(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    std::string_view rest = text.substr(start);
    const std::size_t len = numberPrefix(rest);
    if (len == 0) return 0.0;
    return readDecimal(rest.substr(0, len));
}

std::string Str(double value) { return shortestDecimal(value); }

namespace {

// A whole number as a 32-bit integer, held at the nearest end of the range
// beyond it; NaN gives 0.
std::int32_t saturated(double whole) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(whole)) return 0;
    if (whole <= Limits::min()) return Limits::min();
    if (whole >= Limits::max()) return Limits::max();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

// nearbyint rounds a half to the even neighbour in the default rounding mode.
std::int32_t CIntHalfEven(double value) { return saturated(std::nearbyint(value)); }

std::int32_t IntFloor(double value) { return saturated(std::floor(value)); }

}  // namespace rt

// Doubles as decimal text and back. A double is m * 2^e exactly, so its decimal digits,
// and those of the bounds of the numbers that read back as it, are a big integer's:
// m * 2^e, or m * 5^-e with the point -e places in. Reading compares the number
// exactly with the halfway points between neighbouring doubles.
#include "runtime/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace rt {

namespace {

// A non-negative integer of any size, in 32-bit limbs from the lowest.
class BigInteger {
public:
    explicit BigInteger(std::uint64_t v) {
        for (; v; v >>= 32) limbs_.push_back(static_cast<std::uint32_t>(v));
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t p = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOf5(std::int64_t n) {
        constexpr std::uint32_t FiveTo13 = 1220703125;
        for (; n >= 13; n -= 13) multiplyAdd(FiveTo13, 0);
        std::uint32_t f = 1;
        for (; n > 0; --n) f *= 5;
        multiplyAdd(f, 0);
    }

    void shiftLeft(std::int64_t bits) {
        if (limbs_.empty()) return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = static_cast<int>(bits % 32);
        if (rest == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t shifted = (limb << rest) | carry;
            carry = limb >> (32 - rest);
            limb = shifted;
        }
        if (carry) limbs_.push_back(carry);
    }

    // Its decimal digits, "0" for zero.
    std::string decimal() const {
        constexpr std::uint32_t Billion = 1000000000;
        std::vector<std::uint32_t> rest = limbs_;
        std::string reversed;
        while (!rest.empty()) {
            std::uint64_t remainder = 0;
            for (std::size_t i = rest.size(); i-- > 0;) {
                const std::uint64_t current = (remainder << 32) | rest[i];
                rest[i] = static_cast<std::uint32_t>(current / Billion);
                remainder = current % Billion;
            }
            while (!rest.empty() && rest.back() == 0) rest.pop_back();
            for (int d = 0; d < 9; ++d, remainder /= 10) reversed += static_cast<char>('0' + remainder % 10);
        }
        while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
        if (reversed.empty()) return "0";
        return {reversed.rbegin(), reversed.rend()};
    }

    friend int compare(const BigInteger& a, const BigInteger& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// A finite non-negative double as m * 2^e.
struct Binary {
    std::uint64_t m;
    int e;
    // Whether the double below is nearer than the one above (m a power of two, not a
    // subnormal's).
    bool lowerGapHalved;
};

Binary binaryOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074, false};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075, fraction == 0 && biased > 1};
}

// ---- Writing

// Digit strings of one length, numbers of the same power of ten.
using Digits = std::string;

// `d` with its last `t` digits zero.
Digits zeroTail(Digits d, std::size_t t) {
    std::fill(d.end() - static_cast<std::ptrdiff_t>(t), d.end(), '0');
    return d;
}

// `d` plus 10^t; `d` has a leading zero to carry into.
Digits addUnit(Digits d, std::size_t t) {
    for (std::size_t i = d.size() - 1 - t;; --i) {
        if (d[i] != '9') {
            ++d[i];
            return d;
        }
        d[i] = '0';
    }
}

// `d` rounded to a multiple of 10^t, a half to an even digit.
Digits roundedTo(const Digits& d, std::size_t t) {
    Digits down = zeroTail(d, t);
    if (t == 0) return down;
    const std::string_view tail = std::string_view(d).substr(d.size() - t);
    const std::string half = "5" + std::string(t - 1, '0');
    const int c = tail.compare(half);
    const bool odd = (down[d.size() - 1 - t] - '0') % 2 == 1;
    return c > 0 || (c == 0 && odd) ? addUnit(down, t) : down;
}

std::string twoDigitExponent(int exponent) {
    std::string out = exponent < 0 ? "e-" : "e+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) out += '0';
    return out + digits;
}

}  // namespace

std::string shortestDecimal(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";

    // The value and the bounds of the numbers that read back as it, halfway to its
    // neighbours, all as X * 2^(e-2).
    const Binary b = binaryOf(std::fabs(value));
    const int q = b.e - 2;
    const int pointAt = q < 0 ? q : 0;  // the digits' power of ten
    auto digitsOf = [&](std::uint64_t x) {
        BigInteger n(x);
        if (q >= 0) n.shiftLeft(q);
        else n.multiplyByPowerOf5(-q);
        return n.decimal();
    };
    Digits low = digitsOf(b.lowerGapHalved ? 4 * b.m - 1 : 4 * b.m - 2);
    Digits exact = digitsOf(4 * b.m);
    Digits high = digitsOf(4 * b.m + 2);
    const std::size_t n = high.size() + 1;
    for (Digits* d : {&low, &exact, &high}) d->insert(0, n - d->size(), '0');
    // A number halfway between two doubles reads as the one with the even m.
    const bool boundsRead = b.m % 2 == 0;
    auto inside = [&](const Digits& d) {
        const int a = d.compare(low), c = d.compare(high);
        return boundsRead ? a >= 0 && c <= 0 : a > 0 && c < 0;
    };

    // The fewest digits: the largest 10^t with a multiple inside the bounds.
    Digits chosen;
    std::size_t t = n - 1;
    for (;; --t) {
        Digits lowest = zeroTail(low, t);
        if (lowest != low || !boundsRead) lowest = addUnit(lowest, t);
        if (!inside(lowest)) continue;
        // Of those multiples (fewer than ten), the nearest to the value.
        chosen = roundedTo(exact, t);
        if (!inside(chosen)) {
            if (chosen < lowest) {
                chosen = lowest;
            } else {
                chosen = lowest;
                while (inside(addUnit(chosen, t))) chosen = addUnit(chosen, t);
            }
        }
        break;
    }

    // Its significant digits, value = digits * 10^power.
    const std::size_t first = chosen.find_first_not_of('0');
    std::string digits = chosen.substr(first, chosen.size() - first - t);
    int power = pointAt + static_cast<int>(t);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    const int count = static_cast<int>(digits.size());
    const int scientificExponent = power + count - 1;

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    scientific += twoDigitExponent(scientificExponent);

    // Fixed: a whole number is written with all its own digits, as to_chars does.
    std::string fixed;
    std::size_t fixedLength;
    if (power >= 0) {
        fixedLength = static_cast<std::size_t>(count + power);
        const std::size_t wholeDigits = exact.size() - static_cast<std::size_t>(-pointAt);
        fixed = exact.substr(0, wholeDigits);
        fixed.erase(0, std::min(fixed.find_first_not_of('0'), fixed.size() - 1));
    } else if (count + power > 0) {
        fixed = digits.substr(0, count + power) + "." + digits.substr(count + power);
        fixedLength = fixed.size();
    } else {
        fixed = "0." + std::string(-power - count, '0') + digits;
        fixedLength = fixed.size();
    }
    return sign + (fixedLength <= scientific.size() ? fixed : scientific);
}

namespace {

// ---- Reading

// Beyond this many significant digits a number is read as its first ones and whether
// any digit after them is not zero: it decides a tie only, and the exact halfway
// points between doubles have at most 767 significant digits.
constexpr std::size_t KeptDigits = 800;

struct Decimal {
    std::string digits;     // significant, no leading zero
    std::int64_t power;     // value = digits * 10^power
    bool moreAfter;         // a non-zero digit after the kept ones
};

// The sign of (the decimal) - x * 2^q.
int compareExactly(const Decimal& d, std::uint64_t x, int q) {
    BigInteger left(0), right(x);
    std::size_t at = 0;
    while (at < d.digits.size()) {
        const std::size_t chunk = std::min<std::size_t>(9, d.digits.size() - at);
        std::uint32_t value = 0, scale = 1;
        for (std::size_t i = 0; i < chunk; ++i, scale *= 10) value = value * 10 + (d.digits[at + i] - '0');
        left.multiplyAdd(scale, value);
        at += chunk;
    }
    // digits * 10^p = digits * 5^p * 2^p
    if (d.power >= 0) left.multiplyByPowerOf5(d.power);
    else right.multiplyByPowerOf5(-d.power);
    const std::int64_t lower = std::min<std::int64_t>(d.power, q);
    left.shiftLeft(d.power - lower);
    right.shiftLeft(q - lower);
    const int c = compare(left, right);
    return c == 0 && d.moreAfter ? 1 : c;
}

constexpr auto PowersOf10 = [] {
    std::array<double, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

double scaledBy10(double v, std::int64_t power) {
    for (; power > 22; power -= 22) v *= PowersOf10[22];
    for (; power < -22; power += 22) v /= PowersOf10[22];
    return power >= 0 ? v * PowersOf10[power] : v / PowersOf10[-power];
}

double nearestDouble(const Decimal& d) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const std::int64_t magnitude = static_cast<std::int64_t>(d.digits.size()) + d.power;
    if (magnitude > 310) return Infinity;
    if (magnitude < -324) return 0;
    // Exactly the nearest where both factors are exact doubles.
    std::uint64_t leading = 0;
    const std::size_t used = std::min<std::size_t>(d.digits.size(), 19);
    for (std::size_t i = 0; i < used; ++i) leading = leading * 10 + (d.digits[i] - '0');
    const std::int64_t power = d.power + static_cast<std::int64_t>(d.digits.size() - used);
    if (used == d.digits.size() && !d.moreAfter && leading < (std::uint64_t{1} << 53) &&
        power >= -22 && power <= 22) {
        return scaledBy10(static_cast<double>(leading), power);
    }
    // Otherwise from a near guess, a double at a time to the nearest.
    double z = std::min(scaledBy10(static_cast<double>(leading), power),
                        std::numeric_limits<double>::max());
    for (;;) {
        const Binary b = binaryOf(z);
        const int above = compareExactly(d, 2 * b.m + 1, b.e - 1);
        if (above > 0 || (above == 0 && b.m % 2 == 1)) {
            z = std::bit_cast<double>(std::bit_cast<std::uint64_t>(z) + 1);
            if (std::isinf(z)) return z;
            continue;
        }
        if (b.m == 0) return z;
        const int below = b.lowerGapHalved ? compareExactly(d, 4 * b.m - 1, b.e - 2)
                                           : compareExactly(d, 2 * b.m - 1, b.e - 1);
        if (below < 0 || (below == 0 && b.m % 2 == 1)) {
            z = std::bit_cast<double>(std::bit_cast<std::uint64_t>(z) - 1);
            continue;
        }
        return z;
    }
}

}  // namespace

double readDecimal(std::string_view number) {
    std::size_t i = 0;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    Decimal d{{}, 0, false};
    auto digit = [&](char c, bool afterPoint) {
        if (c == '0' && d.digits.empty()) {
            if (afterPoint) --d.power;
            return;
        }
        if (d.digits.size() < KeptDigits) {
            d.digits += c;
            if (afterPoint) --d.power;
        } else {
            d.moreAfter = d.moreAfter || c != '0';
            if (!afterPoint) ++d.power;
        }
    };
    auto isDigit = [&](std::size_t at) { return at < number.size() && number[at] >= '0' && number[at] <= '9'; };
    for (; isDigit(i); ++i) digit(number[i], false);
    if (i < number.size() && number[i] == '.') {
        for (++i; isDigit(i); ++i) digit(number[i], true);
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool below = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        // Held where it decides nothing more: every number beyond is infinite or zero.
        std::int64_t exponent = 0;
        for (; isDigit(i); ++i) exponent = std::min<std::int64_t>(exponent * 10 + (number[i] - '0'), 100000);
        d.power += below ? -exponent : exponent;
    }
    const double magnitude = d.digits.empty() ? 0.0 : nearestDouble(d);
    return negative ? -magnitude : magnitude;
}

}  // namespace rt

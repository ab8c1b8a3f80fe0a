// Tests of the decimal writing and reading, against the C++ library's own on this host:
// the same text as std::to_chars, and the same double as strtod (from_chars leaves a
// number beyond the range unread).
#include "runtime/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

std::string libraryText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

double libraryValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Values at the edges: powers of two and ten, the ends of the range, subnormals, whole
// numbers past 2^53, ties, and texts with more digits than a double holds.
const double EdgeValues[] = {
    1, 10, 0.1, 0.5, 1.5, 123456, 1e5, 1.5e6, 1e15, 1e16, 1e21, 1e22, 1e23, 9007199254740992.0,
    9007199254740993.0, 1.2345678901234567e21, 0.0001, 0.00001, 1.5e-5, 5e-324, 1e-323,
    2.2250738585072014e-308, 2.2250738585072009e-308, 1.7976931348623157e308, 0.3, 2.0 / 3,
    4294967296.0, 1099511627776.0, 100, 1000, 3.0e-310, 8.98846567431158e307, 65536.0 * 65536 * 65536,
};

TEST(ShortestDecimal, WritesWhatToCharsWrites) {
    for (double v : EdgeValues) {
        EXPECT_EQ(rt::shortestDecimal(v), libraryText(v)) << libraryText(v);
        EXPECT_EQ(rt::shortestDecimal(-v), libraryText(-v)) << libraryText(-v);
    }
    EXPECT_EQ(rt::shortestDecimal(0.0), "0");
    EXPECT_EQ(rt::shortestDecimal(-0.0), "-0");
    EXPECT_EQ(rt::shortestDecimal(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(rt::shortestDecimal(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(rt::shortestDecimal(std::numeric_limits<double>::quiet_NaN()), "nan");
}

// Doubles of every exponent, from their bits, and whole numbers and short decimals as a
// program's numbers are; each written, and read back.
TEST(ShortestDecimal, WritesAndReadsBackAnyDouble) {
    std::mt19937_64 random(20270104);
    int mismatches = 0;
    for (int i = 0; i < 20000 && mismatches < 10; ++i) {
        double v;
        switch (i % 3) {
        case 0:
            v = std::bit_cast<double>(random() & 0x7FFF'FFFF'FFFF'FFFFu);
            break;
        case 1:
            v = static_cast<double>(random() % 100000000);
            break;
        default:
            v = static_cast<double>(random() % 1000000) / std::pow(10.0, random() % 12);
        }
        if (!std::isfinite(v)) continue;
        const std::string text = rt::shortestDecimal(v);
        const bool same = text == libraryText(v) && rt::readDecimal(text) == v;
        if (!same) ++mismatches;
        EXPECT_TRUE(same) << "value " << libraryText(v) << " written " << text << " read back as "
                          << libraryText(rt::readDecimal(text));
    }
}

TEST(ReadDecimal, ReadsWhatStrtodReads) {
    const std::string texts[] = {
        "0", "-0", "1", "+1", "0.1", ".5", "5.", "1e5", "1E-5", "00012.500", "1e308", "1.8e308",
        "1e309", "1e-400", "4.9e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "2.2250738585072011e-308", "9007199254740993", "9007199254740993.0000000001",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126", "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000001", "1e99999999999", "-1e-99999999999",
        "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664736"
        "e218",
        // A halfway point written with more digits than are kept.
        "1.00000000000000011102230246251565404236316680908203125" + std::string(900, '0') + "1",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const double expected = libraryValue(text);
        const double read = rt::readDecimal(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected))
            << libraryText(read) << " where the library reads " << libraryText(expected);
    }
}

}  // namespace

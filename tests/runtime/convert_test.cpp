// Tests of the text and number conversions.
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Reading stops at the first character that cannot continue the number: "2e3x" gives 2000, "2e"
// gives 2 because its exponent has no digits, and "0x10" gives 0 because only the zero is read.
// Text without a leading number gives 0.
TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"0", 0},  {"1", 1},     {"2", 2},    {" 12abc", 12},    {"\t7", 7},  {"-3", -3},
        {"+4", 4}, {"1.5", 1.5}, {".5", 0.5}, {"2e3x", 2000},    {"2e", 2},   {"abc", 0},
        {"", 0},   {"-", 0},     {".", 0},    {"10 apples", 10}, {"0x10", 0}, {"inf", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::Val(c.text), c.expected);
    }
}

TEST(Str, WritesTheShortestDecimal) {
    EXPECT_EQ(rt::Str(0), "0");
    EXPECT_EQ(rt::Str(1), "1");
    EXPECT_EQ(rt::Str(rt::Val("9") + 1), "10");
    EXPECT_EQ(rt::Str(123456), "123456");
    EXPECT_EQ(rt::Str(0.1), "0.1");
}

// A half goes to the even neighbour, so 100.5 gives 100 but 101.5 gives 102. IntFloor goes towards
// minus infinity, not towards zero: -0.5 gives -1.
TEST(Rounding, HalfToEvenAndDown) {
    struct Case {
        double value;
        int halfEven;
        int down;
    } cases[] = {
        {100.5, 100, 100}, {101.5, 102, 101}, {2.5, 2, 2},       {3.5, 4, 3},
        {0.5, 0, 0},       {100.4, 100, 100}, {100.6, 101, 100}, {399.9, 400, 399},
        {0, 0, 0},         {-0.5, 0, -1},     {-1.5, -2, -2},    {8.999, 9, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::CIntHalfEven(c.value), c.halfEven);
        EXPECT_EQ(rt::IntFloor(c.value), c.down);
    }
}

// Casting a double outside the integer's range, or a NaN, is undefined behaviour in C++, so these
// results must be settled before any cast.
TEST(Rounding, ValuesBeyondTheIntegerRangeSaturateAndNaNGivesZero) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2147483647.0, Max}, {2147483647.4, Max},  {2147483648.0, Max},  {1e300, Max},
        {Inf, Max},          {-2147483648.0, Min}, {-2147483649.0, Min}, {-1e300, Min},
        {-Inf, Min},         {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::CIntHalfEven(c.value), c.expected);
        EXPECT_EQ(rt::IntFloor(c.value), c.expected);
    }
    // Halfway between 2147483646 and Max; the even lower one wins, so saturation must not start
    // early. The floor below reaches Min by rounding alone.
    EXPECT_EQ(rt::CIntHalfEven(2147483646.5), 2147483646);  // still rounds inside the range
    EXPECT_EQ(rt::IntFloor(-2147483647.5), Min);
}

}  // namespace

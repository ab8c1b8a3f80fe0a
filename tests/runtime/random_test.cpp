// Tests of the random generator: the seed decides the sequence, uniform in [0, 1).
#include "runtime/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, TheSeedDecidesTheSequence) {
    rt::Random a, b;
    a.Randomize(41234.5f);
    b.Randomize(41234.5f);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
    b.Randomize(41234.75f);
    // Reseeding puts a back at its start, so the two sequences differ by seed alone.
    a.Randomize(41234.5f);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += a.Rnd() == b.Rnd();
    EXPECT_LT(same, 3);
}

TEST(Random, UniformInTheHalfOpenUnitRange) {
    rt::Random r;
    r.Randomize(7);
    int buckets[9] = {};
    for (int i = 0; i < 90000; ++i) {
        const double x = r.Rnd();
        // Asserted before the draw is used: 1.0 would index buckets[9], past the end.
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ++buckets[static_cast<int>(x * 9)];
    }
    // 90000 draws over 9 buckets average 10000; 500 is about five standard deviations (94).
    for (int n : buckets) EXPECT_NEAR(n, 10000, 500);
}

}  // namespace

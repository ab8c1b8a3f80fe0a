// Tests of the changing face.
#include "window/face.h"

#include "runtime/convert.h"
#include "window_fixture.h"

namespace {

TEST(FaceIndex, RoundsHalfToEvenAtTheBoundaries) {
    struct Case {
        double x;
        int face;
    } cases[] = {
        {0, 0},     {100.4, 0}, {100.5, 0}, {100.6, 1}, {101.5, 1},
        {200.5, 1}, {200.6, 2}, {300.5, 2}, {300.6, 3}, {399.9, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(kelvoru::FaceIndex(c.x), c.face);
    }
}

using FaceTest = WindowFixture;

TEST_F(FaceTest, ChangesEveryFourSecondsFromTheSharedGenerator) {
    rt::Random shadow;
    w.random().Randomize(77);
    shadow.Randomize(77);
    runFor(3999);
    EXPECT_EQ(w.imgGeneral.Picture, w.imgG(0).Picture);  // the open mouth until the first tick
    for (int tick = 0; tick < 12; ++tick) {
        runFor(tick == 0 ? 1 : 4000);
        EXPECT_EQ(w.imgGeneral.Picture, w.imgG(kelvoru::FaceIndex(shadow.Rnd() * 400)).Picture);
    }
}

TEST_F(FaceTest, ComputerAndFaceDrawFromOneSequence) {
    rt::Random shadow;
    w.random().Randomize(5);
    shadow.Randomize(5);
    runFor(4000);  // the face takes the first number
    shadow.Rnd();
    clickCell(4);  // no line to complete or block: the computer draws next
    runFor(1000);
    int expected;
    do {
        expected = rt::IntFloor(shadow.Rnd() * 9);
    } while (expected == 4);
    EXPECT_EQ(w.Img(expected).Tag, "1");
}

}  // namespace

// Where the window first shows, on screens it fits and screens it does not.
#include "runtime/start_place.h"

#include <gtest/gtest.h>

namespace {

using rt::PixelPoint;

TEST(StartPlace, CentredWhereItFitsWithTheTitleStripAndItsButtonsInReachWhereNot) {
    struct Case {
        rt::PixelRect screen;
        PixelPoint expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {389, 260}},
        {{1920, 0, 1280, 1024}, {2437, 388}},  // a second monitor
        {{0, 0, 246, 248}, {0, 0}},
        {{0, 0, 1024, 150}, {389, 0}},  // too low: the top edge on screen
        {{0, 0, 200, 150}, {-46, 0}},   // too narrow as well: the right edge, with both buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.w << "x" << c.screen.h);
        EXPECT_EQ(rt::startPlace(c.screen, 246, 248), c.expected);
    }
}

}  // namespace

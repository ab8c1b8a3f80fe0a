// The test build keeps assert(): our own misuse stops the program there.
#include <gtest/gtest.h>

#include "runtime/control_array.h"
#include "runtime/controls.h"

namespace {

TEST(AssertsDeathTest, AnIndexOutOfAControlArrayStopsTheProgram) {
#ifdef NDEBUG
    FAIL() << "the tests are built with NDEBUG: every assert is compiled out";
#else
    rt::ControlArray<rt::Image> cells("Img", 9);
    EXPECT_DEATH(cells(9), "index");
    EXPECT_DEATH(cells(-1), "index");
#endif
}

}  // namespace

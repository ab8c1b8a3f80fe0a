// The stack protector's own guard: random before the program's first constructor, and
// an overwritten frame ends the process at once, as Windows reports a stack overrun.
#include "runtime/win32/stack_guard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

namespace {

// What the guard was when this file's objects were constructed, at the default
// priority, as every constructor of the program is.
struct GuardAtConstruction {
    std::uintptr_t value = __stack_chk_guard;
} const guardAtConstruction;

TEST(StackGuard, IsRandomBeforeTheProgramsConstructors) {
    EXPECT_NE(guardAtConstruction.value, rt::win32::UnseededStackGuard);
    EXPECT_NE(guardAtConstruction.value, 0u);
    EXPECT_EQ(__stack_chk_guard, guardAtConstruction.value);
}

// Protected (it holds an array): writes `length` bytes into eight.
[[gnu::noinline]] void overrun(std::size_t length) {
    char buffer[8];
    volatile std::size_t n = length;  // unknown to the compiler
    for (std::size_t i = 0; i < n; ++i) buffer[i] = 'x';
    asm volatile("" : : "r"(buffer) : "memory");
}

TEST(StackGuardDeathTest, AnOverwrittenFrameEndsTheProcessAsAStackOverrun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(overrun(64), testing::ExitedWithCode(static_cast<int>(STATUS_STACK_BUFFER_OVERRUN)),
                "\\*\\*\\* stack smashing detected \\*\\*\\*");
    overrun(8);  // within the buffer: nothing happens
}

}  // namespace

// The stack protector's guard of the Windows programs (stack_guard.cpp).
#pragma once

#include <cstdint>

namespace rt::win32 {

// The guard until it is seeded, and after it if the system gives no random bytes: a
// terminator value (a zero byte stops string copies, a newline line reads).
inline constexpr std::uintptr_t UnseededStackGuard = 0xff0a000000000000;

}  // namespace rt::win32

// The value every protected function's frame is checked against.
extern "C" std::uintptr_t __stack_chk_guard;

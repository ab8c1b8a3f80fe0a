// The stack protector's guard and its handler, in place of libssp's: libssp seeds its
// guard through CryptoAPI (CryptAcquireContext loads bcrypt, crypt32 and rsaenh at
// every start), this one from RtlGenRandom, which needs no provider. Compiled without
// the stack protector: the seeding function must not check a guard it changes.
#include "runtime/win32/stack_guard.h"

// windows.h first: ntsecapi.h builds on it.
// clang-format off
#include <windows.h>
#include <ntsecapi.h>
// clang-format on

extern "C" {

std::uintptr_t __stack_chk_guard = rt::win32::UnseededStackGuard;

// Every function the compiler protects calls this when its guard was overwritten. The
// stack is not to be trusted: nothing runs after the message, no handler, no unwinding.
[[noreturn]] void __stack_chk_fail() {
    static const char message[] = "*** stack smashing detected ***: terminated\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), message, sizeof message - 1, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(STATUS_STACK_BUFFER_OVERRUN));
    __builtin_unreachable();
}

}  // extern "C"

namespace {

// Before every constructor of the program's own (101 is the first priority a program
// may use): they and everything after them are protected by the random guard.
[[gnu::constructor(101)]] void seedStackGuard() {
    std::uintptr_t seed = 0;
    if (RtlGenRandom(&seed, sizeof seed) && seed != 0) __stack_chk_guard = seed;
}

}  // namespace

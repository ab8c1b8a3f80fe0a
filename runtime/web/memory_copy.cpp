// memcpy, memmove and memset for the module as single WebAssembly instructions
// (memory.copy, memory.fill: the bulk memory operations every browser since 2020 runs),
// in place of wasi-libc's loops, which its library's callers would otherwise link
// (some 3 KB of code). The compiler turns each builtin into its instruction.
#include <cstddef>

static_assert(__has_builtin(__builtin_memcpy));
#ifndef __wasm_bulk_memory__
#error "memory_copy.cpp compiles with -mbulk-memory (runtime/web/CMakeLists.txt)"
#endif

extern "C" {

void* memcpy(void* __restrict to, const void* __restrict from, std::size_t n) {
    return __builtin_memcpy(to, from, n);
}

void* memmove(void* to, const void* from, std::size_t n) { return __builtin_memmove(to, from, n); }

void* memset(void* to, int byte, std::size_t n) { return __builtin_memset(to, byte, n); }

}  // extern "C"

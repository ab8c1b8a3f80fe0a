// The C library's allocation functions for the module, in place of wasi-libc's dlmalloc
// (some 9 KB of code, most of the module's after the game's own): the game's few sizes
// over and over suit a heap of power-of-two blocks (heap.h). It takes the memory from
// the end of the module's data to the end of its memory, and grows the memory for more;
// nothing else in the module grows it.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/web/heap.h"

extern "C" unsigned char __heap_base;

namespace {

constexpr std::size_t PageBytes = 65536;

rt::web::PowerOfTwoHeap::Region moreMemory(std::size_t bytes) {
    static bool started = false;
    const std::size_t end = __builtin_wasm_memory_size(0) * PageBytes;
    if (!started) {
        started = true;
        const std::uintptr_t base = (reinterpret_cast<std::uintptr_t>(&__heap_base) + 15) & ~std::uintptr_t{15};
        if (base < end) return {reinterpret_cast<unsigned char*>(base), end - base};
    }
    const std::size_t pages = (bytes + PageBytes - 1) / PageBytes;
    if (__builtin_wasm_memory_grow(0, pages) == SIZE_MAX) return {nullptr, 0};
    return {reinterpret_cast<unsigned char*>(end), pages * PageBytes};
}

constinit rt::web::PowerOfTwoHeap heap(moreMemory);

}  // namespace

extern "C" {

void* malloc(std::size_t bytes) {
    void* p = heap.allocate(bytes);
    if (!p) errno = ENOMEM;
    return p;
}

void free(void* p) { heap.release(p); }

void* calloc(std::size_t count, std::size_t size) {
    void* p = heap.allocateZeroed(count, size);
    if (!p) errno = ENOMEM;
    return p;
}

void* realloc(void* p, std::size_t bytes) {
    void* moved = heap.resize(p, bytes);
    if (!moved) errno = ENOMEM;
    return moved;
}

int posix_memalign(void** out, std::size_t alignment, std::size_t bytes) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = heap.allocate(bytes, alignment);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) {
    if (alignment == 0 || (alignment & (alignment - 1)) != 0) {
        errno = EINVAL;
        return nullptr;
    }
    void* p = heap.allocate(bytes, alignment);
    if (!p) errno = ENOMEM;
    return p;
}

std::size_t malloc_usable_size(void* p) { return p ? heap.capacity(p) : 0; }

// The names the C library's own parts call (atexit's list, the locales).
void* __libc_malloc(std::size_t bytes) { return malloc(bytes); }
void* __libc_calloc(std::size_t count, std::size_t size) { return calloc(count, size); }
void __libc_free(void* p) { free(p); }

}  // extern "C"

#include "runtime/web/heap.h"

#include <cstdint>
#include <cstring>

namespace rt::web {
namespace {

// Before each payload, what release needs: the block's size class, and how far back
// the block starts (the header's size, or more for a payload aligned further).
struct Header {
    std::uint32_t sizeClass;
    std::uint32_t offset;
};
constexpr std::size_t HeaderBytes = PowerOfTwoHeap::Alignment;
static_assert(sizeof(Header) <= HeaderBytes);

Header& headerOf(const void* payload) {
    return *reinterpret_cast<Header*>(const_cast<unsigned char*>(
        static_cast<const unsigned char*>(payload) - HeaderBytes));
}

// The least class whose blocks hold `bytes` and their header; -1 for none.
int sizeClassFor(std::size_t bytes) {
    if (bytes > (std::size_t{1} << (8 * sizeof(std::size_t) - 2))) return -1;
    int c = 5;  // the least block: a header and 16 bytes
    while ((std::size_t{1} << c) < bytes + HeaderBytes) ++c;
    return c;
}

}  // namespace

unsigned char* PowerOfTwoHeap::take(int sizeClass) {
    if (void* block = free_[sizeClass]) {
        std::memcpy(&free_[sizeClass], block, sizeof(void*));
        return static_cast<unsigned char*>(block);
    }
    const std::size_t bytes = std::size_t{1} << sizeClass;
    while (static_cast<std::size_t>(end_ - next_) < bytes) {
        const Region more = source_(bytes - static_cast<std::size_t>(end_ - next_));
        if (!more.start || more.size == 0) return nullptr;
        // Apart from the last region, what is left of that stays unused.
        if (more.start != end_) next_ = more.start;
        end_ = more.start + more.size;
    }
    unsigned char* block = next_;
    next_ += bytes;
    return block;
}

void* PowerOfTwoHeap::allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment < Alignment) alignment = Alignment;
    const std::size_t extra = alignment - Alignment;
    if (bytes + extra < bytes) return nullptr;
    const int c = sizeClassFor(bytes + extra);
    if (c < 0) return nullptr;
    unsigned char* block = take(c);
    if (!block) return nullptr;
    // Blocks start 16-aligned; a payload aligned further moves into the block's spare.
    const auto at = reinterpret_cast<std::uintptr_t>(block) + HeaderBytes;
    const std::uintptr_t aligned = (at + alignment - 1) & ~(alignment - 1);
    auto* payload = reinterpret_cast<unsigned char*>(aligned);
    headerOf(payload) = {static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(payload - block)};
    return payload;
}

void* PowerOfTwoHeap::allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* p = allocate(count * size);
    if (p) std::memset(p, 0, count * size);
    return p;
}

void PowerOfTwoHeap::release(void* p) {
    if (!p) return;
    const Header h = headerOf(p);
    unsigned char* block = static_cast<unsigned char*>(p) - h.offset;
    std::memcpy(block, &free_[h.sizeClass], sizeof(void*));
    free_[h.sizeClass] = block;
}

std::size_t PowerOfTwoHeap::capacity(const void* p) const {
    const Header h = headerOf(p);
    return (std::size_t{1} << h.sizeClass) - h.offset;
}

void* PowerOfTwoHeap::resize(void* p, std::size_t bytes) {
    if (!p) return allocate(bytes);
    const std::size_t had = capacity(p);
    if (bytes <= had) return p;
    void* moved = allocate(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, p, had);
    release(p);
    return moved;
}

}  // namespace rt::web

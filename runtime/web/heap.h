// The module's heap: blocks of a power of two bytes, each kept on a list of its size
// when freed and handed out again to the next request of that size. The game asks
// again and again for the same few sizes (its strings, the draw list and its nodes),
// so no block is split or merged; the heap only grows, from the memory its source
// gives it.
#pragma once

#include <cstddef>

namespace rt::web {

class PowerOfTwoHeap {
public:
    struct Region {
        unsigned char* start;
        std::size_t size;
    };
    // More memory: at least `bytes`, or no region (a null start) when there is none.
    // A region that starts where the last one ended extends it.
    using Source = Region (*)(std::size_t bytes);

    // Every block's payload is aligned to this, as malloc's must be for any type.
    static constexpr std::size_t Alignment = 16;

    constexpr explicit PowerOfTwoHeap(Source source) : source_(source) {}

    // Null when the source has no more memory or `bytes` cannot be had at all.
    // `alignment` a power of two.
    void* allocate(std::size_t bytes, std::size_t alignment = Alignment);
    // `count` x `size` bytes, all zero; null also when the product overflows.
    void* allocateZeroed(std::size_t count, std::size_t size);
    // `p` null, or from this heap and not yet released.
    void release(void* p);
    // The block's content kept up to the smaller size; the same block while `bytes` fits
    // it. Null, and `p` kept, when the memory cannot be had.
    void* resize(void* p, std::size_t bytes);
    // The bytes `p` may hold.
    std::size_t capacity(const void* p) const;

private:
    static constexpr int Classes = 8 * sizeof(std::size_t);

    unsigned char* take(int sizeClass);

    Source source_;
    unsigned char* next_ = nullptr;  // the untouched memory left: [next_, end_)
    unsigned char* end_ = nullptr;
    void* free_[Classes] = {};       // the released blocks of 2^class bytes, linked
};

}  // namespace rt::web

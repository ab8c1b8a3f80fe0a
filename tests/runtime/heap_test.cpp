// The web module's heap (runtime/web/heap.h) over a fixed arena, as its malloc uses it
// over the module's memory.
#include "runtime/web/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using rt::web::PowerOfTwoHeap;

// An arena handed out a piece at a time, each piece where the last ended, the way the
// module's memory grows; `limit` bytes in all.
struct Arena {
    // Static, so the bytes outlive each test and are not cleared between them: a block cut from
    // here may hold what an earlier test wrote.
    alignas(16) static inline unsigned char bytes[1 << 20];
    static inline std::size_t given = 0;
    static inline std::size_t limit = sizeof(bytes);
    static inline int asked = 0;

    static PowerOfTwoHeap::Region more(std::size_t atLeast) {
        ++asked;
        // The piece can be larger than what was asked: a request for 100 bytes gets 4096, one for
        // 5000 gets 5000.
        const std::size_t piece = std::max<std::size_t>(atLeast, 4096);
        // A refusal leaves `given` as it was, so a smaller request can still succeed afterwards.
        if (given + piece > limit) return {nullptr, 0};
        PowerOfTwoHeap::Region r{bytes + given, piece};
        given += piece;
        return r;
    }
    // Rewinds the counters only. Pieces handed out later start at the first byte again and overlap
    // the earlier ones, so blocks from before a reset must no longer be in use.
    static void reset(std::size_t bytesAllowed = sizeof(bytes)) {
        given = 0;
        limit = bytesAllowed;
        asked = 0;
    }
};

bool aligned(const void* p, std::size_t to) { return reinterpret_cast<std::uintptr_t>(p) % to == 0; }

class HeapTest : public ::testing::Test {
protected:
    void SetUp() override { Arena::reset(); }
    PowerOfTwoHeap heap{Arena::more};
};

TEST_F(HeapTest, BlocksAreAlignedApartAndHoldWhatTheyWereAskedFor) {
    struct Asked {
        std::size_t bytes, alignment;
    };
    // 16 and 17 sit on either side of a multiple of the alignment, 5000 is more than the arena's
    // smallest piece, and the last three ask for more than 16-byte alignment.
    const std::vector<Asked> cases = {{0, 16}, {1, 16}, {16, 16}, {17, 16}, {48, 16}, {1000, 16},
                                      {5000, 16}, {24, 64}, {100, 256}, {3, 4096}};
    std::vector<std::pair<unsigned char*, std::size_t>> got;
    for (const Asked& a : cases) {
        auto* p = static_cast<unsigned char*>(heap.allocate(a.bytes, a.alignment));
        ASSERT_NE(p, nullptr) << a.bytes;
        EXPECT_TRUE(aligned(p, a.alignment)) << a.bytes << " at " << a.alignment;
        EXPECT_GE(heap.capacity(p), a.bytes);
        // Patterns run from 1 to 10, one per block; the zero-byte block gets no write, only a
        // non-null address.
        std::memset(p, static_cast<int>(got.size() + 1), a.bytes);
        got.emplace_back(p, a.bytes);
    }
    // Each block still holds its own pattern: none overlaps another or its header.
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (std::size_t b = 0; b < got[i].second; ++b) {
            ASSERT_EQ(got[i].first[b], i + 1) << "block " << i << " byte " << b;
        }
        // Released while later blocks are still unchecked, so a release that wrote into a live
        // neighbour would show up in the next rounds.
        heap.release(got[i].first);
    }
}

TEST_F(HeapTest, ReleasedBlocksAreHandedOutAgainSoTheHeapStopsGrowing) {
    // A frame's worth of strings and lists, freed and asked for again, many times over.
    const std::vector<std::size_t> frame = {24, 40, 200, 13, 700, 24, 3000, 64};
    // Gathers addresses over all the rounds. The eight blocks of one round are live together and
    // so distinct; a total of eight means every later round got the same ones.
    std::set<void*> seen;
    std::size_t grownAfterFirst = 0;
    for (int round = 0; round < 1000; ++round) {
        std::vector<void*> held;
        for (std::size_t bytes : frame) held.push_back(heap.allocate(bytes));
        for (void* p : held) {
            ASSERT_NE(p, nullptr);
            seen.insert(p);
        }
        std::reverse(held.begin(), held.end());
        for (void* p : held) heap.release(p);
        if (round == 0) grownAfterFirst = Arena::given;
    }
    EXPECT_EQ(Arena::given, grownAfterFirst);
    EXPECT_EQ(seen.size(), frame.size());
    // An aligned block released goes back to its size's list whole.
    void* a = heap.allocate(10, 256);
    heap.release(a);
    EXPECT_EQ(heap.allocate(10, 256), a);
}

TEST_F(HeapTest, ResizeKeepsTheContentAndTheBlockWhileItFits) {
    auto* p = static_cast<unsigned char*>(heap.allocate(10));
    for (int i = 0; i < 10; ++i) p[i] = static_cast<unsigned char>(i);
    // The full capacity is the largest size that must not move the block; 5000 is past it and
    // forces a copy.
    EXPECT_EQ(heap.resize(p, heap.capacity(p)), p);
    auto* q = static_cast<unsigned char*>(heap.resize(p, 5000));
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, p);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(q[i], i);
    EXPECT_EQ(heap.resize(q, 3), q);
    void* fresh = heap.resize(nullptr, 8);
    EXPECT_NE(fresh, nullptr);
}

TEST_F(HeapTest, ZeroedBlocksAreZeroAlsoWhenReused) {
    auto* p = static_cast<unsigned char*>(heap.allocate(100));
    // Dirties the block first, since untouched static memory is zero anyway and would prove
    // nothing.
    std::memset(p, 0xAB, 100);
    heap.release(p);
    auto* z = static_cast<unsigned char*>(heap.allocateZeroed(25, 4));
    // 25 x 4 is the same 100 bytes, and getting the same address shows that the dirtied block was
    // the one cleared.
    ASSERT_EQ(z, p);
    EXPECT_TRUE(std::all_of(z, z + 100, [](unsigned char b) { return b == 0; }));
}

TEST_F(HeapTest, WhatCannotBeHadIsNullAndLeavesTheHeapWorking) {
    EXPECT_EQ(heap.allocate(SIZE_MAX), nullptr);
    EXPECT_EQ(heap.allocate(SIZE_MAX - 8, 64), nullptr);
    // The product does not fit in size_t, so multiplying unchecked would wrap to a different size.
    EXPECT_EQ(heap.allocateZeroed(SIZE_MAX / 2, 3), nullptr);
    Arena::reset(8192);
    EXPECT_EQ(heap.allocate(100000), nullptr);
    void* p = heap.allocate(100);
    ASSERT_NE(p, nullptr);
    // As with realloc, a failed resize leaves the old block owned by the caller, who still has to
    // release it.
    EXPECT_EQ(heap.resize(p, 100000), nullptr);
    EXPECT_GE(heap.capacity(p), 100u);
    heap.release(p);
}

}  // namespace

/*
 * Checks, through malloc's counters and the kernel's record of resident pages, that large blocks
 * come from heap memory already in place until HeapAhead ends, and from fresh mappings afterwards.
 */
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/desktop/Allocator.h"

namespace velmora {
namespace {

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnsTheAllocator = false;
#else
constexpr bool kOwnsTheAllocator = true;
#endif

size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

/// The share of a block's whole pages that are in memory, though nobody has written them since it was allocated.
double ResidentShare(const void* block, size_t bytes) {
    // mincore needs a start on a page boundary, so the start is rounded up and the end down: with
    // pages of 4096, a block at 5000 is measured from 8192.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) return -1;
    size_t count = 0;
    for (const unsigned char flags : resident) count += flags & 1;
    return static_cast<double>(count) / static_cast<double>(resident.size());
}

TEST(HeapAheadTest, TheFirstLargeBlocksComeWrittenFromTheHeapAndLaterOnesHaveMappings) {
    if (!kOwnsTheAllocator) GTEST_SKIP() << "the sanitizer's allocator is not tuned";
    constexpr size_t kRoom = 8 << 20, kCopy = 5 << 20;
    HeapAhead heap(kRoom);
    const size_t mappedBefore = MappedBytes();
    heap.Release();
    // Five MiB fit into the eight set aside, so no new mapping is needed.
    void* copy = malloc(kCopy);
    EXPECT_EQ(MappedBytes(), mappedBefore);
    EXPECT_EQ(ResidentShare(copy, kCopy), 1.0);

    heap.End();
    void* later = malloc(kCopy);
    // At least that much, because a mapping also holds the allocator's header and is rounded up to
    // whole pages.
    EXPECT_GE(MappedBytes(), mappedBefore + kCopy);
    EXPECT_EQ(ResidentShare(later, kCopy), 0.0);
    free(later);
    free(copy);
}

} // namespace
} // namespace velmora

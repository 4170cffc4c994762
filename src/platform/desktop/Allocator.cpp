#include "platform/desktop/Allocator.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace velmora {
namespace {

/// Pictures, their copies for the graphics driver and sound buffers lie above this. Given their own mapping, each
/// goes back to the system as it is freed. Left to itself, the allocator raises this bound to the largest block freed
/// so far, after which such blocks land in the heap and leave holes there that it cannot return.
constexpr int kOwnMappingBytes = 1024 * 1024;
/// The allocator's own bound for giving back the heap's free top.
constexpr int kFreeTopBytes = 128 * 1024;
/// The allocator gives each new thread an arena of its own, up to eight a core, or a share of those allowed. A block
/// goes back to the arena that it came from, whichever thread frees it, and only that arena's threads use it again.
/// The templates' reading ahead parses many small blocks and keeps some of them for good: in an arena apart from the
/// main thread's, it left 3 to 10 MB of free room in holes between them that no frame's blocks could fill, and with
/// two arenas, which arena it got was a race at the start. In one arena, what any thread frees serves the next block.
constexpr int kArenas = 1;

/// A sanitizer brings an allocator of its own, and the C library's, which these tune, then serves nobody; once, a
/// sanitized game that trimmed it stopped as it quit, on the C library's check of that allocator's books at a
/// thread's exit.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnsTheAllocator = false;
#else
constexpr bool kOwnsTheAllocator = true;
#endif

} // namespace

void KeepAllocatorLean() {
    // Once only, so that a later call leaves the bounds of a `HeapAhead` as they are.
    static const bool isLean = [] {
        if (!kOwnsTheAllocator) return false;
        mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
        mallopt(M_ARENA_MAX, kArenas);
        return true;
    }();
    (void)isLean;
}

void GiveBackFreeMemory() {
    if (kOwnsTheAllocator) malloc_trim(0);
}

HeapAhead::HeapAhead(size_t bytes) {
    if (!kOwnsTheAllocator) return;
    KeepAllocatorLean();
    isOn = true;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * bytes));
    // Freed, the room joins the heap's top, which would otherwise go back to the system at once.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * bytes));
    room = static_cast<char*>(malloc(bytes));
    if (room == nullptr) return;
    writing = std::thread([room = room, bytes] {
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        for (size_t at = 0; at < bytes; at += page) room[at] = 0;
    });
}

HeapAhead::~HeapAhead() {
    End();
}

void HeapAhead::Release() {
    if (writing.joinable()) writing.join();
    free(std::exchange(room, nullptr));
}

void HeapAhead::End() {
    Release();
    if (!std::exchange(isOn, false)) return;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kFreeTopBytes);
}

} // namespace velmora

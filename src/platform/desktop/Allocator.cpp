#include "platform/desktop/Allocator.h"

#include <malloc.h>

namespace velmora {
namespace {

/// Pictures, their copies for the graphics driver and sound buffers lie above this. Given their own mapping, each
/// goes back to the system as it is freed. Left to itself, the allocator raises this bound to the largest block freed
/// so far, after which such blocks land in the heap and leave holes there that it cannot return.
constexpr int kOwnMappingBytes = 1024 * 1024;
/// The allocator gives each new thread an arena of its own, up to eight a core. What a worker allocates, the main
/// thread frees later, back into that worker's arena, where it stays for the worker alone. Two arenas keep most
/// threads out of the main thread's way without stranding memory in many.
constexpr int kArenas = 2;

} // namespace

void KeepAllocatorLean() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_ARENA_MAX, kArenas);
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

} // namespace velmora

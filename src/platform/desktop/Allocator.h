#pragma once

#include <cstddef>
#include <thread>

namespace velmora {

/// Makes the C allocator give memory back as it is freed, instead of keeping it for blocks that may never come.
/// Call it before the first thread starts; calling it again changes nothing.
void KeepAllocatorLean();
/// Returns to the system the free room inside the heap, which the allocator only gives back from its top. What a
/// screen that has gone leaves there would otherwise count for as long as nothing larger fills it.
void GiveBackFreeMemory();

/// Fresh memory costs a page fault at the first write of each of its pages, and a software renderer clears each new
/// texture as it makes it: the splash's backdrop, 5.5 MB with its levels, took 2 to 2.5 ms of faults on the main thread
/// before the first frame. This takes room in the heap before the window opens, and a thread writes a byte of each of
/// its pages while the window opens. `Release` frees it just before the first draw, so that the driver's copies made
/// then are carved from pages that are already there. Until `End`, blocks of up to twice the room's size come from the
/// heap rather than from mappings of their own, and the heap keeps its free top.
class HeapAhead {
public:
    explicit HeapAhead(size_t bytes);
    HeapAhead(const HeapAhead&) = delete;
    HeapAhead& operator=(const HeapAhead&) = delete;
    ~HeapAhead();

    /// Frees the room, for the blocks that come next.
    void Release();
    /// Blocks of a megabyte or more get mappings of their own again, and the heap gives back its free top.
    void End();

private:
    char* room = nullptr;
    std::thread writing;
    bool isOn = false;
};

} // namespace velmora

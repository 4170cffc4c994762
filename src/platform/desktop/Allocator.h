#pragma once

namespace velmora {

/// Makes the C allocator give memory back as it is freed, instead of keeping it for blocks that may never come.
/// Call it before the first thread starts; calling it again changes nothing.
void KeepAllocatorLean();
/// Returns to the system the free room inside the heap, which the allocator only gives back from its top. What a
/// screen that has gone leaves there would otherwise count for as long as nothing larger fills it.
void GiveBackFreeMemory();

} // namespace velmora

#pragma once

namespace velmora {

/// Makes the C allocator give memory back as it is freed, instead of keeping it for blocks that may never come.
/// Call it before the first thread starts; calling it again changes nothing.
void KeepAllocatorLean();

} // namespace velmora

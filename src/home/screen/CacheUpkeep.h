#pragma once

namespace velmora {

/// Trims the cache of downloaded pictures. The first call on a device only notes the time.
void KeepUpResponseCache();

} // namespace velmora

#pragma once

namespace velmora {

/// Starts what the store runs for as long as the game does: payments, videos, notifications and the rating prompt.
/// Each binds its port.
void InstallStoreServices();

} // namespace velmora

#pragma once

namespace velmora {

/// Listens to the game socket's events that matter in every scene, from its next connection on if it has none yet.
/// Asking again changes nothing.
void SubscribeToSocketEvents();

} // namespace velmora

#pragma once

namespace velmora {

/// Binds what the lower layers ask of the events: the season's progress chest over the competitions, and the box
/// event's currency over every scene.
void InstallEventsServices();

} // namespace velmora

#pragma once

namespace velmora {

/// Binds what the lower layers ask of the events: the season's progress chest over the competitions.
void InstallEventsServices();

} // namespace velmora

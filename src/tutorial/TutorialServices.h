#pragma once

namespace velmora {

/// Binds `Ports::tutorial`, by which the screens start the steps and introductions.
void InstallTutorialServices();

} // namespace velmora

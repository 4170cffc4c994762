#pragma once

namespace velmora {

/// The guest's account prompt (`GUIManager::ShowPleaseCreateAccount`) that came while a guide led her: under the guide
/// its button could not be reached, so it waits until the guide has let her go, and then comes.
void ShowWaitingAccountPrompt();

} // namespace velmora

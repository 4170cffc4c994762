#pragma once

namespace velmora {

/// Makes the chat's one controller and lets the shell reach it.
void InstallChatServices();

} // namespace velmora

#pragma once

#include <string>
#include <vector>

namespace velmora {

/// What is on screen that no player should see: untranslated tags, spilled text, controls outside
/// the safe area and figures over texts.
std::vector<std::string> FindBlemishes();

} // namespace velmora

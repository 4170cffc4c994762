#pragma once

#include <string>
#include <vector>

namespace velmora {

/// What is on screen that no player should see: untranslated tags, spilled text and controls outside the safe area.
std::vector<std::string> FindBlemishes();

} // namespace velmora

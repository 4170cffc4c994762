#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// What a level-up notice announces as newly open. Each name is also that of its view in the notice's template.
std::vector<std::string> LevelUnlocks(const Json& levelUp);

} // namespace velmora

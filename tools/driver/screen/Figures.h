#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Texts that a figure drawn after them stands over, as a lady's legs over a row of rewards.
std::vector<std::string> FindFiguresOverTexts();

} // namespace velmora

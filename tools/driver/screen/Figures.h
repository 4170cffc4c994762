#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Texts that a figure drawn after them stands over, as a lady's legs over a row of rewards, or the guide's hand over
/// the label of what it points at; and the bands, buttons and texts that lie over a figure's head.
std::vector<std::string> FindFiguresOverTexts();

/// The share of a text's inked lines that a picture or a filled box drawn after it hides.
float HiddenShareOfText(const class Node& text);

} // namespace velmora

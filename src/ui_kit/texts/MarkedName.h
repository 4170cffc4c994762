#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A text in a colour of its own, among markup; the text itself stays as written (a player's name, a date).
std::string Coloured(std::string_view color, std::string_view text);

/// A lady's name, a club's or a theme's in the accent colour that the mailbox, the parties and their logs share.
std::string MarkedName(std::string_view name);

} // namespace velmora

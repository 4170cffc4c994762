#pragma once

#include <string_view>

namespace velmora {

/// The fewest characters of a club's name, and of a search for a club by its name.
constexpr int kShortestClubName = 3;

/// Whether a typed name has enough characters. They are counted as the server counts them, in UTF-16 units, not in
/// bytes: two Arabic letters take four bytes and are still too short a name.
bool IsLongEnoughClubName(std::string_view name);

} // namespace velmora

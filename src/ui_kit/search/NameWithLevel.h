#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// How a search row names a lady: "Mia(12)", the name isolated, so that in a label that reads in the language's
/// direction the level stands after the name in reading order, whatever script the name is in.
std::string NameWithLevel(std::string_view name, std::string_view level);

/// The fewest UTF-16 units that a name search sends.
constexpr int MinCharacterCountForNameSearch = 2;

/// Whether a typed text is long enough to be sent, as it stands: two spaces are.
bool IsLongEnoughForNameSearch(std::string_view text);

} // namespace velmora

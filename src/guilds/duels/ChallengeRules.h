#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

namespace ChallengeRules {

/// An offered hour as its label shows it: "5:00", "15:00"; an empty value is "0:00".
std::string FormatTime(const std::string& givenHour);

/// The search of a difficulty button (1 weaker, 2 equal, 3 stronger), or none for another kind.
std::optional<std::string> DifficultyOf(int difficultyType);

/// The offered hours of a search answer; none when "duel_hours" is not a list.
std::vector<std::string> HoursOf(const Json& answer);

/// "Participants (3/12)": the bracket first in a language that reads from the right.
std::string ParticipantsCounter(const std::string& label, size_t participants, int members, bool isRTL);
/// The bracket alone.
std::string ParticipantsBracket(size_t participants, int members);

} // namespace ChallengeRules

} // namespace velmora

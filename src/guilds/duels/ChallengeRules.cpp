/*
 * Pure helpers without state that turn server values and counts into the texts and search types of
 * the duel panels.
 */
#include "guilds/duels/ChallengeRules.h"

#include <fmt/format.h>

namespace velmora {

std::string ChallengeRules::FormatTime(const std::string& givenHour) {
    std::string label = givenHour + ":00";
    // Pads on the left to four characters: "5" gives "5:00" and "15" gives "15:00" unchanged,
    // while an empty hour gives ":00", three characters, and becomes "0:00".
    if (label.size() < 4) label.insert(0, 4 - label.size(), '0');
    return label;
}

std::optional<std::string> ChallengeRules::DifficultyOf(int difficultyType) {
    switch (difficultyType) {
        case 1: return "weaker";
        case 2: return "equal";
        case 3: return "stronger";
        default: return std::nullopt;
    }
}

std::vector<std::string> ChallengeRules::HoursOf(const Json& answer) {
    std::vector<std::string> hours;
    for (const Json& hour : answer["duel_hours"].Items()) hours.push_back(hour.Text());
    return hours;
}

std::string ChallengeRules::ParticipantsBracket(size_t participants, int members) {
    return fmt::format("({}/{})", participants, members);
}

std::string ChallengeRules::ParticipantsCounter(const std::string& label, size_t participants, int members,
                                                bool isRTL) {
    const std::string bracket = ParticipantsBracket(participants, members);
    // Only the order of the parts changes: "Participants" with 3 of 12 gives "Participants
    // (3/12)", or "(3/12) Participants" for right-to-left.
    return isRTL ? bracket + " " + label : label + " " + bracket;
}

} // namespace velmora

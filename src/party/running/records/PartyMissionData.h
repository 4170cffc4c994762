#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

enum class PartyMissionType { Group = 1, Solo = 2 };

/// One lady who has scored in a mission.
struct PartyMissionParticipantData {
    int ladyId = 0;
    std::string name;
    int currentScore = 0; ///< What she has added to the mission's score.
};

/// One mission card: the mission in progress, or a completed one whose reward waits.
struct PartyMissionData {
    std::string missionId;     ///< The quest, which the descriptions and the way to play it key on.
    std::string missionDataId; ///< The party's entry of the quest, which taking the reward sends.
    std::string title;
    std::string description; ///< Shown as the card's title.
    int currentProgress = 0;
    int target = 0;
    int timeLeft = 0;          ///< As the last answer or event said it.
    double timeLeftReadAt = 0; ///< Seconds since start-up when `timeLeft` was read.
    bool isCompleted = false;
    /// The score has reached the target; a solo card then announces the next mission.
    bool showNextMissionView = false;
    int dollarsAmount = 0;
    int expAmount = 0;
    int emeraldsAmount = 0;
    int creditsAmount = 0; ///< Read, never shown.
    int fashionPointsAmount = 0;
    PartyMissionType type = PartyMissionType::Group;
    std::vector<PartyMissionParticipantData> participants;

    /// What is left of `timeLeft` at `now`: a card made again later runs on from there, never back up.
    int TimeLeftAt(double now) const { return std::max(0, timeLeft - static_cast<int>(now - timeLeftReadAt)); }
};

} // namespace velmora

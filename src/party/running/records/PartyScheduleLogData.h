#pragma once

#include <string>

#include "base/Dates.h"
#include "core/state/records/PartyData.h"

namespace velmora {

/// One line of a party's program log.
struct PartyScheduleLogData {
    /// The server's numbers; there is no 8.
    enum class LogType {
        PartyStart = 0,
        ProgramChange = 1,
        GuestToast = 2,
        LadyFianceToast = 3,
        CatchBouquet = 4,
        PhotoContestStart = 5,
        PhotoContestWinner = 6,
        PhotoContestVote = 7,
        PhotoContestMissingWinner = 9
    };

    float dataCellHeight = 0;
    std::string logId;
    DateTime logTime{};
    PartyData::PartyProgramType logProgram{};
    LogType logType = LogType::PartyStart;
    std::string fianceName;
    std::string ladyName;
    std::string message; ///< A toast's words.
    std::string photoContestTheme;
    std::string photoContestEndTime;      ///< As the server wrote it.
    std::string photoContestWinnersNames; ///< Separated by ",".
};

/// What a program bonus hands out, by the server's numbers.
enum class PartyScheduleRewardType {
    PopularityBooster = 1,
    PhotosessionEquipment = 2,
    Emeralds = 3,
    Experience = 4,
    Energy = 5
};

} // namespace velmora

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/PartyData.h"
#include "party/center/records/PartyPhotoContestPhoto.h"
#include "party/running/records/PartyChatMessageData.h"
#include "party/running/records/PartyGuestData.h"
#include "party/running/records/PartyMissionData.h"
#include "party/running/records/PartyScheduleLogData.h"

namespace velmora {

/// What the running party reads from its answers and events, apart from the screen.
namespace PartyRunningReaders {

/// What the party answer says beyond the party record itself.
struct PartyAnswer {
    int onlineCount = 0;
    /// The contest's winners, in order, when the answer names them.
    std::optional<std::vector<ContestPhotoRef>> winners;
    /// The rooms to join: only an answer that lists some replaces those of the party's last answer.
    std::optional<std::vector<std::string>> socketRooms;
    /// The answer had "socket_rooms" at all; without it nothing is joined.
    bool joinsRooms = false;
};

/// Reads the party answer into the party, which every list shares.
PartyAnswer ReadPartyAnswer(const Json& data, PartyData& party);
/// The winners in rows of `columns`; the last row may have empty places.
std::vector<std::vector<ContestPhotoRef>> WinnerRows(const std::vector<ContestPhotoRef>& winners, int columns);

PartyChatMessageData ReadChatMessage(const Json& message, const std::string& ownLadyId, const std::string& hostLadyId);
PartyGuestData ReadGuest(const Json& guest);

/// The program's log as the program answer and the "program" event bring it. `lastLogId` follows every line.
struct ScheduleLog {
    std::string lastLogId = "0";
    /// The welcome line has been added in this opening.
    bool hasStartLine = false;
};

/// Reads the program answer into the party and appends its lines.
void ReadScheduleAnswer(const Json& answer, PartyData& party, ScheduleLog& log,
                        std::vector<PartyScheduleLogData>& lines);
/// Reads a "program" event: each line's id is the last one with "1" after it. A move to the toast, the dance or the
/// bouquet makes the bonus available again.
void ReadScheduleEvent(const Json& data, PartyData& party, ScheduleLog& log, std::vector<PartyScheduleLogData>& lines);

/// The missions answer: completed missions first, the last of the answer first, then the mission in progress.
struct MissionsAnswer {
    std::vector<PartyMissionData> missions;
    bool isActiveMissionRewardTaken = false;
    bool hasCompletedMissions = false;
};
MissionsAnswer ReadMissions(const Json& answer, int ownLadyId);

/// A "quests" event updates the mission in progress. Returns whether she has just earned its reward, for which a
/// completed copy now stands first.
bool ApplyQuestsEvent(const Json& data, std::vector<PartyMissionData>& missions, bool isActiveMissionRewardTaken,
                      int ownLadyId);
/// An "activeMission" event puts the new mission in the place of the one in progress. Returns whether it did.
bool ApplyActiveMission(const Json& data, std::vector<PartyMissionData>& missions);
/// The mission in progress, or none.
PartyMissionData* MissionInProgress(std::vector<PartyMissionData>& missions);
/// The translated description of a mission of the table; empty for any other.
std::string GetMissionDescription(const std::string& missionId, const std::string& tagValue);

} // namespace PartyRunningReaders

} // namespace velmora

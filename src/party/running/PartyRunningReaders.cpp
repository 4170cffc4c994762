/*
 * Turns the server's JSON about a running party into the records the screen shows. Nothing is kept
 * here between calls: the caller passes in the party, the log state and the lists, and the readers
 * change them in place or return a new record. A full answer and a later event have separate
 * readers that build the same kind of line or mission. The program readers share a `ScheduleLog`,
 * which carries the last line id from one call to the next. The mission list is built by
 * `ReadMissions`, then altered by `ApplyQuestsEvent` and `ApplyActiveMission`, which find their
 * target through `MissionInProgress`.
 */
#include "party/running/PartyRunningReaders.h"

#include <charconv>

#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"

namespace velmora::PartyRunningReaders {
namespace {

using Program = PartyData::PartyProgramType;
using LogType = PartyScheduleLogData::LogType;

// Only the word "true", in any letter case, counts; text such as "1" or "yes" reads as false. The
// lambda takes an unsigned char because `std::tolower` is undefined for negative values, which a
// plain char may hold.
bool IsTrue(const Json& value) {
    std::string text = value.Text();
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty pattern matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

DateTime ReadTime(const Json& value) {
    return PartyData::ReadDate(value, PartyData::kDateAndTime);
}

// Text made up only of whitespace comes back empty. Leading whitespace stays.
std::string TrimEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

/// The details of a log entry, as the answer and the event both write them.
void ReadLogDetails(const Json& details, PartyScheduleLogData& line) {
    ReadPlayerTextIfPresent(details, "lady_name", line.ladyName);
    ReadPlayerTextIfPresent(details, "fiance_name", line.fianceName);
    ReadPlayerTextIfPresent(details, "theme", line.photoContestTheme);
    ReadIfPresent(details, "end_date", line.photoContestEndTime);
    // A toast or a list of names decides the line's program by itself, overriding what the caller
    // has set. Both callers therefore set `logProgram` before they call this; the other way round,
    // their value would replace the one chosen here.
    if (details.Has("toast")) {
        line.message = PlayerText(details["toast"]);
        line.logProgram = Program::Toast;
    }
    if (details.Has("names")) {
        line.photoContestWinnersNames = PlayerText(details["names"]);
        line.logProgram = Program::Ceremony;
    }
}

// Adds the welcome line while the log is still untouched, that is, while its last id is "0". It
// has to run before the entries of the same answer are added, both to stand above them and because
// they change that id.
void AddStartLine(const PartyData& party, ScheduleLog& log, std::vector<PartyScheduleLogData>& lines) {
    // Once an opening: a party without lines would otherwise welcome her at every refresh.
    if (log.hasStartLine || log.lastLogId != "0") return;
    log.hasStartLine = true;
    lines.push_back({.logTime = party.fromDate, .logProgram = party.currentProgram, .logType = LogType::PartyStart});
}

PartyMissionData ReadMissionCore(const Json& mission) {
    PartyMissionData data;
    data.title = PlayerText(mission["title"]);
    data.currentProgress = mission.TryGetInt("score");
    data.target = mission.TryGetInt("required");
    data.timeLeft = mission.TryGetInt("time_left");
    // The seconds left hold only for the moment they were read, so that moment is stored beside
    // them.
    data.timeLeftReadAt = SecondsSinceStart();
    data.missionId = mission["quest_id"].Text();
    data.missionDataId = mission["quest_data_id"].Text();
    // The type may come as the word "Solo" or as the number 2; anything else makes a group
    // mission.
    data.type = mission["type"].Text() == "Solo" || mission.TryGetInt("type") == 2 ? PartyMissionType::Solo
                                                                                   : PartyMissionType::Group;
    return data;
}

/// A solo mission that has reached its target shows no more than the target.
void CapSoloProgress(PartyMissionData& mission) {
    // A solo score of 12 with a target of 10 becomes 10, while a group mission keeps its 12. The
    // capped score still equals the target, so later "target reached" comparisons give the same
    // result.
    if (mission.type == PartyMissionType::Solo && mission.currentProgress >= mission.target)
        mission.currentProgress = mission.target;
}

// With `scored` set, being listed is not enough: the lady must also have a score other than zero.
bool HasParticipant(const PartyMissionData& mission, int ladyId, bool scored) {
    return std::ranges::any_of(mission.participants, [&](const PartyMissionParticipantData& participant) {
        return participant.ladyId == ladyId && (!scored || participant.currentScore != 0);
    });
}

} // namespace

// Updates `party` in place and returns apart what is not kept in it. Fields guarded by `Has` keep
// their earlier value when the answer leaves them out, so a partial answer does not wipe them.
PartyAnswer ReadPartyAnswer(const Json& data, PartyData& party) {
    PartyAnswer read;
    party.roleInParty = static_cast<PartyData::RoleInParty>(data.TryGetInt("lady_role"));
    party.ReadTimeLeft(Json(data.TryGetInt("time_left")));
    party.canVoteForParty = IsTrue(data["can_lady_vote"]);
    party.canSendGift = IsTrue(data["can_send_gift"]);
    party.nextSendGiftTimeLeft = data.TryGetInt("next_gift_time");
    ReadIfPresent(data, "room_image", party.partyImageUrl);
    const Json& guests = data["guests_count"];
    party.guestsCount = guests.TryGetInt("all");
    read.onlineCount = guests.TryGetInt("online");
    if (data.Has("hasAnotherBouquet")) party.bouquetAlreadyCaught = IsTrue(data["hasAnotherBouquet"]);
    // The status is read before the remaining time because the time depends on it: a finished
    // contest leaves `photoContestTimeLeft` as it was. Otherwise 60 seconds from the server are
    // stored as 63.
    if (data.Has("photo_contest_status"))
        party.photoContestStatus =
            static_cast<PartyData::PartyPhotoContestStatus>(data.TryGetInt("photo_contest_status"));
    // Three seconds more than the server's, so that the refresh at the end finds the next phase begun.
    if (data.Has("photo_contest_time_remaining") &&
        party.photoContestStatus != PartyData::PartyPhotoContestStatus::Finished)
        party.photoContestTimeLeft = data.TryGetInt("photo_contest_time_remaining") + 3;
    // The pair "\r\n" is replaced first, so a Windows line break becomes one space. Replacing "\n"
    // first would leave a stray "\r" in the theme.
    if (data.Has("photo_theme"))
        party.photoContestTheme = ReplaceAll(ReplaceAll(PlayerText(data["photo_theme"]), "\r\n", " "), "\n", " ");
    if (const Json& photo = data["lady_photo"]; photo.IsObject()) {
        ReadIfPresent(photo, "photo", party.selectedPhotoName);
        ReadIfPresent(photo, "url", party.selectedPhotoUrl);
    }
    if (data.Has("winners")) {
        // The list is created even when no winner follows, so the caller can tell an answer with
        // an empty list from one that does not mention winners.
        read.winners.emplace();
        for (const Json& winner : data["winners"].Items()) {
            if (!winner.IsObject()) continue;
            const Json& lady = winner["lady"];
            auto photo = std::make_shared<PartyPhotoContestPhoto>();
            photo->ladyid = lady["lady_id"].Text();
            photo->ladyName = PlayerText(lady["name"]);
            photo->photoUrl = lady["photo_url"].Text();
            photo->votesCount = lady.TryGetInt("votes");
            photo->ladyLevel = lady.TryGetInt("level");
            read.winners->push_back(std::move(photo));
        }
    }
    // Three cases reach the caller: no key leaves `joinsRooms` unset; a key with an empty or
    // unusable list sets it but gives no rooms; a filled list gives both.
    if (data.Has("socket_rooms")) {
        read.joinsRooms = true;
        if (const Json& rooms = data["socket_rooms"]; rooms.IsList() && !rooms.Items().empty()) {
            read.socketRooms.emplace();
            for (const Json& room : rooms.Items()) read.socketRooms->push_back(room.Text());
        }
    }
    return read;
}

std::vector<std::vector<ContestPhotoRef>> WinnerRows(const std::vector<ContestPhotoRef>& winners, int columns) {
    std::vector<std::vector<ContestPhotoRef>> rows;
    // At least one column, since the remainder below would otherwise divide by zero.
    columns = std::max(1, columns);
    for (size_t index = 0; index < winners.size(); ++index) {
        // A new row starts with all its places empty and is filled from the left. Seven winners in
        // three columns give rows of three, three and one, the last with two empty places that
        // whoever draws the row must expect.
        if (index % columns == 0) rows.emplace_back(columns);
        rows.back()[index % columns] = winners[index];
    }
    return rows;
}

PartyChatMessageData ReadChatMessage(const Json& message, const std::string& ownLadyId, const std::string& hostLadyId) {
    PartyChatMessageData data;
    data.id = message["id"].Text();
    data.ladyId = message["lady_id"].Text();
    data.playerId = message["player_id"].Text();
    data.ladyName = PlayerText(message["lady_name"]);
    // The end is trimmed on the raw text, before `PlayerText` converts it.
    data.message = PlayerText(Json(TrimEnd(message["message"].Text())));
    ReadIfPresent(message, "avatar", data.avatarUrl);
    data.isMe = data.ladyId == ownLadyId;
    data.isHost = data.ladyId == hostLadyId;
    data.time = ReadTime(message["created_on"]);
    return data;
}

PartyGuestData ReadGuest(const Json& guest) {
    return {.ladyId = guest["lady_id"].Text(),
            .playerId = guest["player_id"].Text(),
            .level = guest.TryGetInt("level"),
            .name = PlayerText(guest["name"]),
            .isOnline = guest.TryGetInt("online") != 0};
}

// Appends to `lines` and leaves alone what the answer omits. The program is updated first because
// the welcome line takes `party.currentProgram`.
void ReadScheduleAnswer(const Json& answer, PartyData& party, ScheduleLog& log,
                        std::vector<PartyScheduleLogData>& lines) {
    if (answer.Has("program")) party.currentProgram = static_cast<Program>(answer.TryGetInt("program"));
    if (answer.Has("program_can_take_bonus")) party.canTakeProgramBonus = IsTrue(answer["program_can_take_bonus"]);
    if (answer.Has("program_bonus_cooldown")) party.programBonusCooldown = answer.TryGetInt("program_bonus_cooldown");
    if (!answer.Has("log_messages")) return;
    AddStartLine(party, log, lines);
    const Json& entries = answer["log_messages"];
    // Returning here keeps `lastLogId` unchanged, and a welcome line just added stays in `lines`.
    if (!entries.IsObject() || entries.Members().empty()) return;
    for (const auto& [key, entry] : entries.Members()) {
        PartyScheduleLogData line{.logId = key, .logTime = ReadTime(entry["date"])};
        if (entry.Has("log_type")) line.logType = static_cast<LogType>(entry.TryGetInt("log_type"));
        const Json& details = entry["message"];
        if (details.Has("program")) line.logProgram = static_cast<Program>(details.TryGetInt("program"));
        ReadLogDetails(details, line);
        lines.push_back(std::move(line));
    }
    // At least one entry was added above, so the last line is an entry and not the welcome line,
    // which has no id of its own.
    log.lastLogId = lines.back().logId;
}

void ReadScheduleEvent(const Json& data, PartyData& party, ScheduleLog& log, std::vector<PartyScheduleLogData>& lines) {
    for (const Json& entry : data["log_messages"].Items()) {
        if (!entry.IsObject() || entry.Members().empty()) continue;
        // No id is read from an event's entry, so one is made by lengthening the last as text, not
        // by adding: after "41" come "411" and "4111". Lines of one event thus get different ids.
        log.lastLogId += "1";
        PartyScheduleLogData line{.logId = log.lastLogId, .logTime = ReadTime(entry["date"])};
        if (entry.Has("log_type")) line.logType = static_cast<LogType>(entry.TryGetInt("log_type"));
        const Json& details = entry.Has("tag_values") ? entry["tag_values"] : entry["message"];
        if (details.Has("program")) {
            const auto program = static_cast<Program>(details.TryGetInt("program"));
            // The bonus opens only when the program changes. A further entry for the same program
            // must not make a bonus she has already claimed available again.
            if (program != party.currentProgram) {
                if (program == Program::Toast || program == Program::Dance || program == Program::Bouquet) {
                    party.canTakeProgramBonus = true;
                    party.programBonusCooldown = 0;
                }
                party.currentProgram = program;
            }
        }
        // Taken after the update above, so an entry that names no program is filed under the one
        // now running.
        line.logProgram = party.currentProgram;
        ReadLogDetails(details, line);
        lines.push_back(std::move(line));
    }
}

// The active mission is added first and every completed one is put in front of it. With C active
// and A, then B completed, the list reads B, A, C.
MissionsAnswer ReadMissions(const Json& answer, int ownLadyId) {
    MissionsAnswer read;
    if (const Json& active = answer["active_mission"]; active.IsObject() && active.Has("title")) {
        PartyMissionData mission = ReadMissionCore(active);
        mission.description = PlayerText(active["description"]);
        mission.fashionPointsAmount = active["reward"].TryGetInt("fp");
        mission.showNextMissionView = mission.currentProgress >= mission.target;
        for (const auto& [ladyId, participant] : active["participants"].Members())
            mission.participants.push_back({.ladyId = std::atoi(ladyId.c_str()),
                                            .name = PlayerText(participant["name"]),
                                            .currentScore = participant.TryGetInt("score")});
        // The reward counts as taken when the target is reached, she is among the participants and
        // the server no longer offers it. Without the participant check, a lady who took no part
        // would appear to have collected it.
        read.isActiveMissionRewardTaken = mission.currentProgress >= mission.target &&
                                          !IsTrue(active["can_take_reward"]) &&
                                          HasParticipant(mission, ownLadyId, false);
        CapSoloProgress(mission);
        read.missions.push_back(std::move(mission));
    }
    for (const Json& completed : answer["completed_missions"].Items()) {
        if (!completed.IsObject()) continue;
        PartyMissionData mission{.missionId = completed["quest_id"].Text(),
                                 .missionDataId = completed["quest_data_id"].Text(),
                                 .title = PlayerText(completed["title"]),
                                 .description = PlayerText(completed["description"]),
                                 .isCompleted = true};
        const Json& reward = completed["reward"];
        mission.dollarsAmount = reward.TryGetInt("dollars");
        mission.expAmount = reward.TryGetInt("exp");
        mission.emeraldsAmount = reward.TryGetInt("emeralds");
        mission.creditsAmount = reward.TryGetInt("credits");
        mission.fashionPointsAmount = reward.TryGetInt("fp");
        read.missions.insert(read.missions.begin(), std::move(mission));
        read.hasCompletedMissions = true;
    }
    return read;
}

// The pointer leads into the vector itself, so it must not be used after missions are added or
// removed.
PartyMissionData* MissionInProgress(std::vector<PartyMissionData>& missions) {
    const auto found =
        std::ranges::find_if(missions, [](const PartyMissionData& mission) { return !mission.isCompleted; });
    return found == missions.end() ? nullptr : &*found;
}

// Returns true only when a completed card was added for her to claim. False does not mean that
// nothing changed: progress, time and participants may have been updated already.
bool ApplyQuestsEvent(const Json& data, std::vector<PartyMissionData>& missions, bool isActiveMissionRewardTaken,
                      int ownLadyId) {
    const Json& active = data["active_mission"];
    PartyMissionData* mission = MissionInProgress(missions);
    if (!active.IsObject() || !mission) return false;
    mission->timeLeft = active.TryGetInt("time_left");
    mission->timeLeftReadAt = SecondsSinceStart();
    mission->currentProgress = active.TryGetInt("score");
    mission->target = active.TryGetInt("required");
    mission->isCompleted = false;
    mission->showNextMissionView = mission->currentProgress >= mission->target;
    const int scorer = active.TryGetInt("lady_id");
    auto participant =
        std::ranges::find_if(mission->participants, [&](const auto& each) { return each.ladyId == scorer; });
    // A lady who scores for the first time is added to the list. The iterator is then fetched
    // again, because `push_back` may move the elements.
    if (participant == mission->participants.end()) {
        mission->participants.push_back({.ladyId = scorer, .name = PlayerText(active["lady_name"])});
        participant = std::prev(mission->participants.end());
    }
    // Each event counts as one point for the lady it names, whereas the mission's total is taken
    // from the event as it stands.
    ++participant->currentScore;
    CapSoloProgress(*mission);
    if (isActiveMissionRewardTaken || !HasParticipant(*mission, ownLadyId, true) ||
        mission->currentProgress < mission->target)
        return false;
    // Events may go on after the target is reached; this check keeps a second card for the same
    // mission from being added.
    const bool listed = std::ranges::any_of(missions, [&](const PartyMissionData& each) {
        return each.isCompleted && each.missionId == mission->missionId;
    });
    if (listed) return false;
    // The copy is finished before the insertion, which shifts the vector and makes `mission`
    // unusable. The mission in progress stays in the list behind its completed card.
    PartyMissionData copy{.missionId = mission->missionId,
                          .missionDataId = mission->missionDataId,
                          .title = mission->title,
                          .description = mission->description,
                          .isCompleted = true,
                          .fashionPointsAmount = mission->fashionPointsAmount,
                          .type = mission->type};
    missions.insert(missions.begin(), std::move(copy));
    return true;
}

// Overwrites the mission in progress instead of adding another, so the list keeps its place for
// it. Returns false, with the list untouched, when the event has no titled mission.
bool ApplyActiveMission(const Json& data, std::vector<PartyMissionData>& missions) {
    const Json& active = data["active_mission"];
    if (!active.IsObject() || !active.Has("title")) return false;
    PartyMissionData* mission = MissionInProgress(missions);
    if (!mission) {
        // A party that had no mission in progress starts listing this one.
        missions.emplace_back();
        mission = &missions.back();
    }
    const PartyMissionData read = ReadMissionCore(active);
    mission->title = read.title;
    mission->currentProgress = read.currentProgress;
    mission->target = read.target;
    mission->timeLeft = read.timeLeft;
    mission->timeLeftReadAt = read.timeLeftReadAt;
    mission->missionId = read.missionId;
    mission->missionDataId = read.missionDataId;
    mission->type = read.type;
    mission->isCompleted = false;
    // The description is built from the id and the event's tag value, so `missionId` must already
    // be the new one.
    mission->description = GetMissionDescription(mission->missionId, active["tag_values"]["description"].Text());
    mission->showNextMissionView = false;
    // Scores belong to the previous mission; if kept, they would make her look like a contributor
    // to this one.
    mission->participants.clear();
    return true;
}

std::string GetMissionDescription(const std::string& missionId, const std::string& tagValue) {
    int id = 0;
    const auto [end, error] = std::from_chars(missionId.data(), missionId.data() + missionId.size(), id);
    // The whole text must be a number in its plain form: "90x" fails because characters remain,
    // and "090" because it is written back as "90". Both give an empty description.
    if (error != std::errc{} || end != missionId.data() + missionId.size() || std::to_string(id) != missionId)
        return {};
    // Ids 106 to 128 share the texts of 83 to 105: 106 becomes 83 and 128 becomes 105. The range
    // check has to follow this shift, or it would reject them.
    if (id >= 106 && id <= 128) id -= 23;
    if (id < 83 || id > 105) return {};
    const std::string tag = "party_quest_description_" + std::to_string(id);
    // Tested on the shifted id, so 110 counts as 87 and receives `tagValue`, while 115 counts as
    // 92 and is translated without it.
    const bool isFormatted = (id >= 83 && id <= 87) || (id >= 93 && id <= 98);
    return isFormatted ? Translate(tag, tagValue) : Translate(tag);
}

} // namespace velmora::PartyRunningReaders

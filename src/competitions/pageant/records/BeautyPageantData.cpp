/*
 * Turns the server's answers into duel, report and theme records. The parsers differ in where they
 * look: a history entry holds its fields itself, while an active or finished duel has them under
 * duel, with the ladies beside it. An active record has isDuelActive set and a status that tells
 * its stage; a finished one has IsWin instead, and its status stays 0.
 */
#include "competitions/pageant/records/BeautyPageantData.h"

#include "base/Log.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "engine/time/Time.h"

namespace velmora {
namespace {

/// A remaining time of a second or more becomes a moment on the real-time clock; less is kept as it is.
double MomentOf(int secondsLeft) {
    // A fixed moment can be compared with the clock later: 90 s left at clock 200 gives 290. A
    // value of 0 or -5 stays as it is, and reads as no time left.
    return secondsLeft >= 1 ? Time::RealSinceStart() + secondsLeft : secondsLeft;
}

void ReadReport(const Json& source, BeautyPageantData& record) {
    if (source.Has("report")) record.report = BeautyPageantReportData::Parse(source["report"]);
}

void ReadReward(const Json& source, BeautyPageantData& record) {
    if (source.Has("reward")) BeautyPageantData::TryParseReward(source, record);
}

std::optional<DuelLadyData> DisplayLadyOf(const Json& entry) {
    if (!entry.Has("display_lady")) return std::nullopt;
    DuelLadyData lady;
    DuelLadyData::TryParseLadyData(entry["display_lady"], lady);
    return lady;
}

} // namespace

std::optional<BeautyPageantReportData> BeautyPageantReportData::Parse(const Json& data) {
    if (!data.IsObject()) return std::nullopt;
    return BeautyPageantReportData{
        .duelId = data.TryGetString("duel_id"),
        .winnerLadyId = data.TryGetString("winner_lady_id"),
        .loserLadyId = data.TryGetString("loser_lady_id"),
    };
}

std::optional<BeautyPageantThemeData> BeautyPageantThemeData::Parse(const Json& data) {
    if (!data.IsObject()) return std::nullopt;
    return BeautyPageantThemeData{
        .id = data.TryGetString("id"),
        .theme = PlayerText(data["theme"]),
        .timeLeft = data.TryGetInt("time_left"),
    };
}

void BeautyPageantData::TryParseReward(const Json& source, BeautyPageantData& record) {
    // Read before the reward's shape is checked, so the claim flag is set even when the amounts
    // are not.
    record.isRewardAvailable = source.TryGetString("claim") == "0";
    const Json& reward = source["reward"];
    if (!reward.IsObject()) return;
    record.rewardAmount = reward["dollars"].TryGetInt("amount");
    record.keysRewardAmount = reward["keys"].TryGetInt("amount");
}

BeautyPageantDataPtr BeautyPageantData::ParseDuelActive(const Json& answer) {
    auto record = std::make_shared<BeautyPageantData>();
    // Without a duel object a record is still returned, with isDuelActive false and only the time
    // and the ladies read.
    if (const Json& duel = answer["duel"]; duel.IsObject()) {
        record->id = duel.TryGetString("id");
        // Falls back to id when there is no duel_id, so that the record can still be matched by
        // its duel.
        record->duelId = duel.TryGetString("duel_id", record->id);
        record->status = duel.TryGetInt("status");
        record->judgeTimeout = static_cast<float>(duel.TryGetInt("judge_time", -1));
        record->isDuelActive = true;
    }
    record->timeLeft = MomentOf(answer.TryGetInt("time_left"));
    record->ladyDataLeft = DuelLadyData::TryParseLadyData(answer, "first_lady");
    record->ladyDataRight = DuelLadyData::TryParseLadyData(answer, "second_lady");
    return record;
}

BeautyPageantDataPtr BeautyPageantData::ParseLogEntryActive(const Json& entry) {
    auto record = std::make_shared<BeautyPageantData>();
    record->id = entry.TryGetString("id");
    record->duelId = entry.TryGetString("duel_id", record->id);
    record->status = entry.TryGetInt("status");
    const int secondsLeft = entry.TryGetInt("time_left");
    record->timeLeft = MomentOf(secondsLeft);
    Log::Info("Pageant duel {} waits {} s more", record->duelId, secondsLeft);
    record->isDuelActive = true;
    record->ladyDataLeft = DisplayLadyOf(entry);
    // With no display_lady the entry is filled by SetToCurrentLady, so that GetDisplayLady has
    // someone to return.
    if (!record->ladyDataLeft) {
        record->ladyDataLeft.emplace();
        record->ladyDataLeft->SetToCurrentLady();
    }
    ReadReward(entry, *record);
    ReadReport(entry, *record);
    return record;
}

BeautyPageantDataPtr BeautyPageantData::ParseLogEntry(const Json& entry) {
    auto record = std::make_shared<BeautyPageantData>();
    record->id = entry.TryGetString("id");
    record->duelId = entry.TryGetString("duel_id", record->id);
    // The key means something else than in an active duel: here "1" is a win, there 1 is the
    // search for an opponent. It is not copied to status, or a win would pass
    // IsWaitingForOpponent.
    record->IsWin = entry.TryGetString("status") == "1";
    // Set in every case, blank at worst, so GetDisplayLady does not return null for a history row.
    record->ladyDataLeft = DisplayLadyOf(entry).value_or(DuelLadyData{});
    ReadReward(entry, *record);
    ReadReport(entry, *record);
    return record;
}

BeautyPageantDataPtr BeautyPageantData::ParseDuelFinished(const Json& answer) {
    auto record = std::make_shared<BeautyPageantData>();
    const Json& duel = answer["duel"];
    record->id = duel.TryGetString("id");
    record->duelId = duel.TryGetString("duel_id", record->id);
    record->IsWin = duel.TryGetString("status") == "1";
    ReadReward(duel, *record);
    ReadReport(duel, *record);
    record->ladyDataLeft = DuelLadyData::TryParseLadyData(answer, "first_lady");
    record->ladyDataRight = DuelLadyData::TryParseLadyData(answer, "second_lady");
    return record;
}

const DuelLadyData* BeautyPageantData::GetDisplayLady() const {
    const std::string mine = std::to_string(PlayerData.lady_id);
    // Takes the right lady only if she is someone else and has a name. With mine 7, a 7 on the
    // left and a named 12 on the right give 12; a nameless right lady gives the left one.
    if (ladyDataRight && ladyDataRight->ladyId != mine && !ladyDataRight->ladyName.empty()) return &*ladyDataRight;
    return ladyDataLeft ? &*ladyDataLeft : nullptr;
}

std::optional<std::vector<Json>> TryGetDuelsList(const Json& data, std::string_view key) {
    const Json& value = data[key];
    if (value.IsList()) return value.Items();
    if (value.IsObject()) return std::vector<Json>{value};
    return std::nullopt;
}

} // namespace velmora

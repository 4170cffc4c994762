#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/DuelLadyData.h"

namespace velmora {

/// The status of a duel that is not finished, in the server's numbers. A record without one reads 0.
enum class BeautyPageantActiveDuelStatus {
    Unset = -1,
    SearchingOpponent = 1,
    SearchingJudge = 2,
    SearchingJudgeOneGeneratedLady = 3,
    SearchingJudgeTwoGeneratedLadies = 4,
};

/// How a finished duel ended.
struct BeautyPageantReportData {
    /// None for anything but an object.
    static std::optional<BeautyPageantReportData> Parse(const Json& data);

    std::string duelId;
    std::string winnerLadyId;
    std::string loserLadyId;
};

/// The style theme of the day.
struct BeautyPageantThemeData {
    static std::optional<BeautyPageantThemeData> Parse(const Json& data);

    std::string id;
    std::string theme; ///< Decoded from the entities that the server stores it with.
    int timeLeft = 0;  ///< Seconds until the next theme.
};

/// One duel of the pageant: one of hers, a pair to judge, or a row of her history.
struct BeautyPageantData {
    static std::shared_ptr<BeautyPageantData> ParseDuelActive(const Json& answer);
    static std::shared_ptr<BeautyPageantData> ParseLogEntryActive(const Json& entry);
    static std::shared_ptr<BeautyPageantData> ParseLogEntry(const Json& entry);
    static std::shared_ptr<BeautyPageantData> ParseDuelFinished(const Json& answer);
    static std::shared_ptr<BeautyPageantData> ParseReview(const Json& answer) { return ParseDuelFinished(answer); }
    /// Reads the reward of `source` into `record`: whether it waits to be claimed, and its dollars and keys.
    static void TryParseReward(const Json& source, BeautyPageantData& record);

    /// The lady that a row of her history shows: the opponent when there is one, else the lady who entered.
    const DuelLadyData* GetDisplayLady() const;
    bool IsWaitingForOpponent() const {
        return status == static_cast<int>(BeautyPageantActiveDuelStatus::SearchingOpponent);
    }

    std::string id;
    std::string duelId;
    std::optional<DuelLadyData> ladyDataLeft;
    std::optional<DuelLadyData> ladyDataRight;
    int status = 0;
    bool isDuelActive = false;
    std::optional<BeautyPageantReportData> report;
    int rewardAmount = 0;
    int keysRewardAmount = 0;
    bool isRewardAvailable = false;
    /// When the duel's waiting ends, on `Time::RealSinceStart`; 0 or less when it has no time left.
    double timeLeft = -1;
    float judgeTimeout = -1; ///< Seconds that a judge has to vote.
    bool IsWin = false;
};

using BeautyPageantDataPtr = std::shared_ptr<BeautyPageantData>;

/// The value under `key` as a list: a lone object makes a list of one, anything else none.
std::optional<std::vector<Json>> TryGetDuelsList(const Json& data, std::string_view key);

} // namespace velmora

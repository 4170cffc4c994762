#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One stat of a round: both ladies' values side by side.
struct StatData {
    StatData(std::string translatedStat, std::string statName, int attackerValue, int opponentValue)
        : translatedStat(std::move(translatedStat)),
          statName(std::move(statName)),
          attackerValue(attackerValue),
          opponentValue(opponentValue) {}

    /// 1 when the attacker's value is higher, -1 when it is lower, 0 when they are equal.
    int GetWinner() const;

    std::string translatedStat;
    std::string statName; ///< Its key, such as "style", which also names its icon.
    int attackerValue;
    int opponentValue;
};

struct RoundData {
    int roundNum = 0;
    int result = 0; ///< Above 0 the attacker won it, below 0 the opponent, 0 even.
    std::vector<StatData> roundStats;
};

/// A duel that the server has decided, as the arena plays it back.
struct DuelData {
    DuelData() = default;
    DuelData(int winner, std::string attackerName, std::string victimName, bool isPreview, bool isBossEvent)
        : winner(winner),
          attackerName(std::move(attackerName)),
          victimName(std::move(victimName)),
          isPreview(isPreview),
          isBossEvent(isBossEvent) {}

    /// Reads the answer's "rounds" into `rounds`, and counts each side's stars.
    void SetRounds(const Json& roundsData);
    /// The round of that number, or none.
    const RoundData* Round(int number) const;
    /// The stars of the side that won, 0 for a draw.
    int WinnerStars() const;

    int winner = 0; ///< 1 the attacker (her own lady) won, -1 the opponent, 0 a draw.
    int attackerStarsCount = 0;
    int victimStarsCount = 0;
    std::string attackerName;
    std::string victimName;
    bool isPreview = false;
    bool isBossEvent = false;
    std::map<int, RoundData> rounds;
    Json rewards;
};

} // namespace velmora

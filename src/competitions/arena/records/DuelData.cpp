/*
 * Reads a decided duel's rounds into a map by number, counting stars on the way for WinnerStars to
 * pick from.
 */
#include "competitions/arena/records/DuelData.h"

namespace velmora {

int StatData::GetWinner() const {
    return attackerValue > opponentValue ? 1 : attackerValue < opponentValue ? -1 : 0;
}

// Results of 1, 0, 1 and -1 give the attacker two stars and the opponent one. The counts add to
// what is there, so call this once for each DuelData.
void DuelData::SetRounds(const Json& roundsData) {
    if (!roundsData.IsList()) return;
    for (const Json& round : roundsData.Items()) {
        if (!round.IsObject()) continue;
        RoundData data{.roundNum = round.TryGetInt("round"), .result = round.TryGetInt("result")};
        if (data.result < 0) ++victimStarsCount;
        if (data.result > 0) ++attackerStarsCount;
        if (round["stats"].IsList()) {
            for (const Json& stat : round["stats"].Items()) {
                data.roundStats.emplace_back(stat.TryGetString("stat"), stat.TryGetString("statName"),
                                             stat.TryGetInt("attacker"), stat.TryGetInt("victim"));
            }
        }
        rounds.insert_or_assign(data.roundNum, std::move(data));
    }
}

// The pointer leads into `rounds` and must not outlive this DuelData.
const RoundData* DuelData::Round(int number) const {
    const auto found = rounds.find(number);
    return found == rounds.end() ? nullptr : &found->second;
}

int DuelData::WinnerStars() const {
    return winner > 0 ? attackerStarsCount : winner < 0 ? victimStarsCount : 0;
}

} // namespace velmora

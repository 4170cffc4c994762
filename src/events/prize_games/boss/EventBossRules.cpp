/*
 * Two checks without state: one turns the battle's time text into seconds, the other decides
 * whether a fight may be asked for.
 */
#include "events/prize_games/boss/EventBossRules.h"

#include "base/Strings.h"
#include "events/prize_games/boss/EventBossController.h"

namespace velmora::EventBossRules {

std::optional<double> BattleTimeLeft(std::string_view timeLeft) {
    if (timeLeft == "0") return std::nullopt;
    const std::optional<double> seconds = ParseDouble(Trim(timeLeft));
    if (!seconds || *seconds <= 0) return std::nullopt;
    return seconds;
}

FightCheck CheckFight(int arenaEnergy, int level, bool checksLevel) {
    // Energy is tested first, so a player short of both gets NoEnergy; exactly the price is
    // enough.
    if (arenaEnergy < EventBossController::bossDuelPrice) return FightCheck::NoEnergy;
    if (checksLevel && level < EventBossController::bossFightLevelRequirement) return FightCheck::LevelTooLow;
    return FightCheck::Allowed;
}

} // namespace velmora::EventBossRules

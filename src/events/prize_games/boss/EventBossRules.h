#pragma once

#include <optional>
#include <string_view>

namespace velmora::EventBossRules {

/// The seconds of the battle that are left, as "time_left" gives them ("," may stand for the point); nothing once
/// the battle is over ("0") or for what does not read.
std::optional<double> BattleTimeLeft(std::string_view timeLeft);

/// Whether a fight may be asked for: enough arena energy, and from the boss's level on.
enum class FightCheck { Allowed, NoEnergy, LevelTooLow };
FightCheck CheckFight(int arenaEnergy, int level, bool checksLevel);

} // namespace velmora::EventBossRules

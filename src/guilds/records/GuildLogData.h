#pragma once

#include <string>

#include "base/Dates.h"

namespace velmora {

/// One line of the club log; a day separator has only its `time`.
struct GuildLogData {
    float dataCellHeight = 0;
    std::string id;
    DateTime time{};
    std::string log;

    bool IsDaySeparator() const { return id.empty() && log.empty(); }

    /// The values that fill a live line's text.
    struct TranslationValues {
        std::string actLadyName, targetLadyName, previousGuildName, guildName, prestige, date, hour, dollars, emeralds,
            diamonds, amount, enemyGuild, bonusName, boosterName, roleName, trophyName, talentName;
    };
};

} // namespace velmora

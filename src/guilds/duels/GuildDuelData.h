#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// The six stats of a duel member, in the order of her bars and stars.
namespace GuildDuelStats {
inline const std::array<std::string, 6> indexToStat{"style",  "creativity", "devotion",
                                                    "beauty", "generosity", "loyalty"};
/// The bar of a stat, or -1 for a name that is none of the six.
int statToIndex(const std::string& stat);
} // namespace GuildDuelStats

/// One throw of a round, or the round's final clash ("ad") that wears both members down.
struct GuildDuelEvent {
    std::string type;   ///< "tomato" or "egg"
    std::string victim; ///< "a" the attacker's member, "d" the defender's, "ad" both
    std::map<std::string, int> statsEffects;
    /// The stats in the order the server named them, since the round's end reveals its stars in that order.
    std::vector<std::string> effectOrder;
};

/// One contest between a member of each club.
struct GuildDuelRoundData {
    std::string attackerID;
    std::string defenderID;
    std::map<std::string, int> attackerStats;
    std::map<std::string, int> defenderStats;
    std::vector<GuildDuelEvent> roundEvents;
    std::string winner; ///< "1" the attacker's member, "2" the defender's, anything else both leave
    int number = 0;
};

/// A duel member as the replay names her.
struct GuildMemberInfo {
    std::string name;
    std::string tooltip;
};

/// A finished club duel, as the server decided it.
struct GuildDuelData {
    /// Reads a duel record (the last-duel answer's "duel", or a finished duel of the club's room). Throws on a record
    /// without its clubs or rounds, so that a malformed one never replaces a good one.
    static GuildDuelData Parse(const Json& duel);

    std::string attackerID;
    std::string defenderID;
    std::string attackerName;
    std::string defenderName;
    int winner = 0; ///< 1 the attacking club, 2 the defending club
    int attackerCount = 0;
    int defenderCount = 0;
    std::string trophyID;
    std::vector<GuildDuelRoundData> rounds;
    std::string date;
    int hour = 0;
    std::string attackerPrestigeReward; ///< without its minus sign
    std::string defenderPrestigeReward;
    GuildLogoData attackerGuildLogoBig;
    GuildLogoData attackerGuildLogoSmall;
    GuildLogoData defenderGuildLogoBig;
    GuildLogoData defenderGuildLogoSmall;
    /// Both clubs' members by id.
    std::map<std::string, GuildMemberInfo> memberIDtoNameMap;
};

/// What the rewards popup says of a duel to the club on show.
struct GuildDuelOutcome {
    /// 1 when the club on show attacked, 2 otherwise.
    int side = 2;
    bool isWin = false;
    std::string prestige;
    std::string titleTag; ///< "guilds_duelpopup_won" or "guilds_duelpopup_lost"
    std::string labelTag; ///< "Guilds_YourClubWins" or "Guilds_YourClubLoses"

    static GuildDuelOutcome Of(const GuildDuelData& duel, const std::string& clubId);
};

} // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "base/Dates.h"
#include "base/Json.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/records/GuildLogoData.h"
#include "core/state/records/LeagueType.h"
#include "core/state/records/PopularityStats.h"

namespace velmora {

/// One lady's profile, as "player/get/profile" and "player/get/profile/by/lady/id" give it. The profile popup and the
/// home screen read it alike.
struct ProfileData {
    /// False for anything but an object that names a player who can be shown.
    static bool IsProfile(const Json& answer);
    static ProfileData Parse(const Json& answer);

    std::string playerId;
    std::string ladyId;
    std::string ladyName;
    std::string ladyExperience = "0";
    int ladyLevel = 0;
    std::string avatarUrl = NavigationState::defaultAvatar;
    std::string ladyImageUrl;
    Json popularityStats;                ///< Totals by the stats' keys, as the home screen shows them.
    PopularityStats basePopularityStats; ///< The averages at her level.
    PopularityStats popularityStatsValues;

    bool hasGuild = false;
    std::string guildId;
    std::string guildName; ///< Its entities are decoded.
    int guildLevel = 0;
    int guildPrestige = 0;
    /// `ToString()` names each part's picture; the small one holds its offset.
    GuildLogoData guildLogoBig;
    GuildLogoData guildLogoSmall;

    std::string crownUrl;
    bool hasBoyfriend = false;
    std::string boyfriendName;
    EngagementStatus engagementStatus = EngagementStatus::CantEngage;
    std::string boyImageUrl; ///< Empty without a boyfriend.
    bool hasPet = false;
    std::vector<std::string> petImages; ///< Layers, from back to front.
    bool hasCars = false;
    Json achievements; ///< Only of other players.
    DateTime registerDate{};

    int arenaRankingId = 0;
    LeagueType arenaRankingType = LeagueType::Newbie;
    std::string arenaRankingName;
    int arenaDuelsTotal = 0;
    int arenaDuelsWon = 0;
    int arenaRank = 0;
    int beautyPageantRankingId = 0;
    LeagueType beautyPageantRankingType = LeagueType::Newbie;
    std::string beautyPageantRankingName;
    int beautyPageantTotal = 0;
    int beautyPageantWon = 0;
    int beautyPageantRank = 0;

    bool isFollowed = false; ///< She is the player's friend.
    bool isIgnored = false;
    bool canBeInvitedToParty = false;
    std::string ladyInfo; ///< What she wrote of herself, its entities decoded.

    Json weeklyRanking;
    Json monthlyRanking;
    Json apartmentRanking;
    Json podiumMonthlyRanking; ///< The monthly podium contest and its vote.
    Json availableVotings;

private:
    void ParseCompanions(const Json& answer);
    void ParseGuild(const Json& answer);
    void ParseLeagues(const Json& answer);
    void ParsePodiums(const Json& answer);
};

} // namespace velmora

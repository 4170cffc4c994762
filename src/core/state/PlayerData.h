#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/state/StaticData.h"
#include "core/state/records/PopularityStat.h"

namespace velmora {

enum class EngagementStatus { CantEngage, CanEngage, IsEngaged, IsMarried };

struct PlayerBan {
    std::string endTime; ///< As the server writes it.
    std::string reason;
};

/// What is known of the player only until her login ends.
struct PlayerLoginState {
    std::string token;
    std::string graphqlAccessToken;
    std::string game_id;
    std::string user;
    std::string playerId;
    std::string email;
    std::string lang;
    int lady_id = -1; ///< -1 while the account has no lady.
    bool isGuest = false;
    std::string lastLogin;
    int accountDays = 0;
    int flags = 0;

    std::string lady_name;
    std::string avatarUrl = NavigationState::defaultAvatar;
    int level = 1;
    int remainingExp = 0;
    float levelProgress = 0; ///< In percent.
    std::map<PopularityStat::Type, PopularityStat> stats;

    int dollars = 0;
    int diamonds = 0;
    int emeralds = 0;
    int fashionPoints = 0;

    int arenaEnergy = 0;
    int maxArenaEnergy = 0;        ///< Where refilling stops.
    int arenaEnergyCapacity = 99;  ///< The most she may hold.
    float arenaEnergyTimeLeft = 0; ///< When the next point comes, in real seconds since start; 0 for never.
    bool ShouldShowRefillArenaConfirmation = true; ///< Cleared by "don't ask again" on the refill, until logout.

    std::string beauty_pageant_theme;
    int beauty_pageant_wins = 0;
    int beauty_pageant_pass = 0;
    int beauty_pageant_energy = 0;
    int beauty_pageant_max_energy = 10;
    int beauty_pageant_energy_capacity = 99;
    float beauty_pageant_energy_time = 0;      ///< Like `arenaEnergyTimeLeft`.
    int beauty_pageant_energy_fill_time = 900; ///< Seconds a point.
    bool ShouldShowRefillPageantConfirmation = true;

    bool hasActiveFashionSeason = false;
    float fashionSeasonCurrentProgress = 0;
    float fashionSeasonNextGoal = 1;

    bool hasPet = false;
    bool hasBoyfriend = false;
    bool haveGarageAccess = false;
    bool boyfriendWardrobeAccess = false;
    bool boyfriendBeautySalonAccess = false;
    bool petHasWardrobeAccess = false;
    std::map<int, PlayerBan> isBanned; ///< By kind of ban; 1 is a ban from the game.

    bool shouldShowRateUs = false;
    bool showConsentsPopup = false;
    bool isChatFirstVisited = false;
    bool isPartyCenterFirstVisited = false;
    bool isLadyClubsFirstVisited = false;
    bool isCarnivalFirstVisited = false;
    bool isContestsFirstVisited = false;
    bool isPodiumFirstVisited = false;
    bool isMallFirstVisited = false;
    bool isFurnitureStoreFirstVisited = false;
};

/// The signed-in player. The fields declared here outlast `Clear`.
struct PlayerState : PlayerLoginState {
    /// Takes over the keys that a player-data answer has. Throws at a malformed value, keeping what it read before.
    void Parse(const Json& answer);

    /// Forgets the login.
    void Clear();

    /// Reads this lady's first-visit flags from the preferences.
    void LoadVisitedLocations();

    /// An empty logo name leaves that part as it is.
    void UpdateGuildLogoData(const std::string& bigLogo, const std::string& smallLogo, float smallLogoLeft,
                             float smallLogoTop);
    void SetGraphQLAccessToken(std::string accessToken) { graphqlAccessToken = std::move(accessToken); }

    std::string feedback_url;
    std::string payment_feedback_url;
    std::string lady_image_url;
    std::string boy_image_url;

    int aBCTutorialTestId = 1; ///< The tutorial's variant.
    bool isTutorialActive = false;

    int emeraldDust = 0;
    int emeraldDustTarget = 10;
    int arenaEnergyPointFillTime = 900; ///< Seconds a point.
    bool hasOpenedCurrentSeason = true;
    bool haveMaxIncome = false;
    bool isEngaged = false;
    EngagementStatus engagementStatus = EngagementStatus::CantEngage;

    bool isInGuild = false;
    std::string guildId;
    std::string guildName;
    std::string roleInGuild;
    std::string guildBigLogo;
    std::string guildSmallLogo;
    float smallGuildLogoLeftPos = 0;
    float smallGuildLogoTopPos = 0;

    bool isLoyaltyCardAvailable = false;
    int loyaltyCardId = 0;
    std::string loyaltyCardName;
    int loyaltyCardDiscount = 1;

    bool isCrossPromoClaimable = false;
    bool isCrossPromoFinished = true;
    int crossPromoProgressDay = 1;

    bool isFirstGameRunConsentShown = false;
    bool isFirstAdConsentShown = false;
    bool isAdsConsentAccepted = true;
};

inline PlayerState PlayerData;

} // namespace velmora

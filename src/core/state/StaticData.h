#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/state/records/Places.h"

namespace velmora {

/// The navigation and badge state that ends with a login.
struct NavigationLoginState {
    std::vector<std::string> scenesTimeline; ///< The back stack, newest last.
    std::string reloginCurrentScene;         ///< Where to return after a long pause.

    bool shouldReconnectChatOnAppResume = false;
    int chatSockConnectionTimestamp = 0;
    std::string chatSockToken;
    Json chatAuthData;

    // What one scene hands to the next.
    StoreType storeType = StoreType::Lady;
    std::string shopSelectedId = "20";
    std::string selectedPetId = "1";
    std::string selectedProfilePlayerId;
    std::string selectedProfileLadyId;
    MachineComponentType FashionMachineCurrentComponentType = MachineComponentType::Lady;
    bool loadMyGuild = true; ///< False: the guild hub shows `enemyGuildId`.
    std::string enemyGuildId;
    std::string openSpecificAchievement;
    std::string openDuelOnOpeningGuilds;
    bool shouldOpenChristmasCalendar = false;
    bool isAppearanceDataDirty = false;
    bool isTransitionToPetTraining = false;
    bool isTransitionToBoyfriend = false;

    bool isMallStoreDiscountAvailable = false;
    bool isArenaBlackFridayPromoActive = false;
    bool isPageantBlackFridayPromoActive = false;

    // Badges.
    bool hasBoyfriendAction = false;
    bool hasBoutiqueCollectionFreeTry = false;
    bool hasAnyEventFreeTry = false;
    bool hasFashionMachineDollarsAction = false;
    bool hasLuckyCardsDollarsAction = false;
    bool hasNewMailMessages = false;
    bool hasNewProfileComment = false;
    bool canActivateInGuildShow = false;
    bool hasNotParticipatedInGuildAttack = false;
    bool hasUnclaimedVipGift = false;
    bool isPetTrainAvailable = false;
    bool hasPopularityAction = false;
    int unnclaimedAchievementsCount = 0;
    int unclaimedDailyQuestsCount = 0;
    int unclaimedDailyChestsCount = 0;
    int unclaimedFashionSeasonsChestCount = 0;
    int dailyQuestsResetTimeLeft = 0; ///< A moment, in real seconds since start.
};

/// Navigation, selections carried between scenes, and badges. The fields declared here outlast `Clear`.
struct NavigationState : NavigationLoginState {
    /// The two values of `NotificationClicksAction` that are not scene names.
    static constexpr char NotificationClickActionVipShop[] = "vip_shop";
    static constexpr char NotificationClickActionBoutique[] = "open_boutique";

    /// The avatar of a player who has none, below the asset root.
    static constexpr char defaultAvatar[] = "img/layout/ld-avatar.png";
    static constexpr int reloginThreshold = 120; ///< A pause of this many seconds ends the login.
    static const std::map<std::string, std::string> eventTypeToScene;

    /// Forgets the login.
    void Clear();

    /// Pushes on the back stack, which never holds "Login".
    void ValidationPush(const std::string& scene);
    /// Pops from the back stack; empty when there is nowhere to go back to.
    std::string ValidationPop();

    /// Whether the home scene shows the player's own profile.
    bool IsOwnProfileSelected() const;
    void SelectOwnProfile();

    /// Takes the chat credentials; throws unless both "timestamp" and "hash" are there.
    void ParseChatSocketConnectionData(const Json& answer);

    /// Turns the data of the notification that opened the game into `NotificationClicksAction`.
    void OnNotificationSelectedGetCustomData(std::string_view json);
    void RedirectSceneByReceivedNotification(std::string_view notificationId);

    static std::string GetDeviceOs() { return "android"; }
    static std::string GetDeviceId();

    double lastSleepTimeStamp = 0; ///< In real seconds since start.
    bool IapPurchaseStarted = false;

    // What the home screen does, once, when it starts.
    std::string NotificationClicksAction;
    std::string specialOfferIdToOpenOnHome;
    Json LoginLoadedPlayerData; ///< The profile answer that the sign-in fetched ahead.

    // What one scene hands to the next.
    StreetType streetType = StreetType::Clubs;
    std::map<std::string, std::string> eventIdToType;
    std::string currentEventId;
    int timeLeftOfLastOpenedEvent = 0;
    std::string openSpecificAchievementID; ///< The completed stage that the achievements window opens at.

    bool isMallStoreCurrentDiscountAvailable = false;
    int mallStoreDiscountPercent = 0;
    int arenaBlackFridayPromoTimeLeft = 0;
    int arenaBlackFridayPromoEndTime = 0; ///< In server time, like the pageant's.
    int pageantBlackFridayPromoTimeLeft = 0;
    int pageantBlackFridayPromoEndTime = 0;

    // The home screen's sales, which put a hat on the footer.
    bool activeSuperSale = false;
    bool activeLimitedSale = false;

    bool hasPetAvailableInStore = false;
    bool isPremiumBought = false;
    int fashionSeasonResetTimeLeft = 0; ///< A moment, in real seconds since start.
};

inline NavigationState StaticData;

} // namespace velmora

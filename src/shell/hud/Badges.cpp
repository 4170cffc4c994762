/*
 * Decides from the shared state records whether a mark is due. The functions store and change
 * nothing, so a caller has to ask again after the records change. City builds on
 * UnvisitedCompetition and Menu on NewChat, so a change to one of those also reaches the mark
 * built on it.
 */
#include "shell/hud/Badges.h"

#include "core/ports/TutorialPort.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"

namespace velmora::Badges {

bool Home() {
    const bool hasUnclaimed = StaticData.unnclaimedAchievementsCount > 0 || StaticData.unclaimedDailyQuestsCount > 0 ||
                              StaticData.unclaimedDailyChestsCount > 0 ||
                              StaticData.unclaimedFashionSeasonsChestCount > 0;
    // The call to find a boyfriend is held back while a tutorial exists, even if she has none.
    const bool canFindBoyfriend = !PlayerData.hasBoyfriend && !Ports::tutorial->Exists();
    return hasUnclaimed || canFindBoyfriend || StaticData.hasBoyfriendAction || PlayerData.haveMaxIncome ||
           StaticData.hasNewProfileComment;
}

bool City() {
    // One full energy is enough, and a value above the maximum counts as full: 12 of 10 passes.
    const bool hasFullEnergy = PlayerData.beauty_pageant_energy >= PlayerData.beauty_pageant_max_energy ||
                               PlayerData.arenaEnergy >= PlayerData.maxArenaEnergy;
    return hasFullEnergy || UnvisitedCompetition() || StaticData.hasPetAvailableInStore ||
           StaticData.canActivateInGuildShow || StaticData.hasNotParticipatedInGuildAttack;
}

bool UnvisitedCompetition() {
    return (TutorialData.IsUnlocked("Contests") && !PlayerData.isContestsFirstVisited) ||
           (TutorialData.IsUnlocked("LadyPodiums") && !PlayerData.isPodiumFirstVisited);
}

bool Vip() {
    return StaticData.hasUnclaimedVipGift;
}

bool Events() {
    // Stays off throughout the tutorial, whatever the flags say.
    return !TutorialData.isEnabled && (StaticData.hasBoutiqueCollectionFreeTry || StaticData.hasAnyEventFreeTry);
}

bool Popularity() {
    return !TutorialData.isEnabled && StaticData.hasPopularityAction;
}

bool Menu(int unreadChatCount) {
    return unreadChatCount != 0 || NewChat() || StaticData.hasNewMailMessages;
}

bool NewEvents() {
    // Needs all three: the section unlocked, no visit yet, and at least one event notification on
    // record.
    return TutorialData.IsUnlocked("Events") && !TutorialData.isEventsFirstVisited &&
           !EventsData.EventsNotificationsDictionary.empty();
}

bool NewChat() {
    return TutorialData.IsUnlocked("Chat") && !PlayerData.isChatFirstVisited;
}

bool PaymentPromo() {
    return ServerData.HavePaymentPromo() && TutorialData.IsUnlocked("VipShop");
}

bool Sale() {
    return StaticData.activeSuperSale || StaticData.activeLimitedSale;
}

} // namespace velmora::Badges

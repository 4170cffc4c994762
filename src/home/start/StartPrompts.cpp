/*
 * Works off what other parts have left in StaticData and PlayerData for the home screen to do.
 * Each public method reads its own flags and opens the matching panel or popup, mostly through
 * GUIManager. One-time requests are cleared with std::exchange as they are read, so that a later
 * visit doesn't repeat them. The account reminders must outlast a session, so they are remembered
 * in the device's preferences instead.
 */
#include "home/start/StartPrompts.h"

#include <utility>

#include "base/Strings.h"
#include "core/ports/TutorialPort.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "events/daily_rewards/DailyRewardsRequest.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "shell/GUIManager.h"
#include "shell/panels/AccountPrompt.h"
#include "shell/panels/PanelHost.h"

namespace velmora {
namespace {

constexpr float kVipShopDelay = 1.5f;
constexpr int kSpecialOffersFromLevel = 5;
constexpr int kSecondReminderFromDay = 7;
// Holds the account's age in days at the first reminder, which the second is compared with. For
// the second key only its presence counts.
constexpr char kFirstReminderKey[] = "CreateAccount_1";
constexpr char kSecondReminderKey[] = "CreateAccount_2";

/// The name comes from outside, so it must lead neither out of the scenes' folder nor to a developer's screen.
bool IsPlayersScene(const std::string& name) {
    return !Contains(name, "/") && !Contains(name, "Test") && !Contains(name, "Demo") && Scenes::Exists(name);
}

} // namespace

REGISTER_COMPONENT(StartPrompts);

void StartPrompts::CarryOutPendingAction() {
    // Cleared before anything is carried out, so even an action that matches nothing is used up.
    const std::string action = std::exchange(StaticData.NotificationClicksAction, {});
    if (action.empty()) return;
    if (action == StaticData.NotificationClickActionVipShop) {
        OpenVipShopOnLogin();
    } else if (action == StaticData.NotificationClickActionBoutique) {
        EventsData.OpenBoutique = true;
        GUIManager::instance->OnEventsClick();
    } else if (IsPlayersScene(action)) {
        GUIManager::instance->TransitionToNextScene(action);
    }
}

void StartPrompts::OpenVipShopOnLogin() {
    After(kVipShopDelay, [] { GUIManager::instance->OnVipShopClick(); });
}

// A waiting account prompt is shown before the checks, so it doesn't depend on them. Example: a
// guest first seen here on day 3 is reminded and 3 is stored. Day 5 returns early, day 7 passes
// both 7 >= 7 and 7 > 3 and reminds again, and from then on both keys exist and nothing more is
// shown.
void StartPrompts::RemindGuest() {
    ShowWaitingAccountPrompt();
    const int days = PlayerData.accountDays;
    if (!PlayerData.isGuest || days < 1 || Ports::tutorial->Exists()) return;

    Preferences& preferences = Platform::Current().preferences;
    if (!preferences.HasKey(kFirstReminderKey)) {
        preferences.SetInt(kFirstReminderKey, days);
    } else if (days >= kSecondReminderFromDay && days > preferences.GetInt(kFirstReminderKey) &&
               !preferences.HasKey(kSecondReminderKey)) {
        preferences.SetInt(kSecondReminderKey, 1);
    } else {
        return;
    }
    GUIManager::instance->ShowPleaseCreateAccount();
}

void StartPrompts::OpenWaitingPopups() {
    // Returning before any flag is read leaves them all set for a later call.
    if (Ports::tutorial->Exists()) return;
    GUIManager& shell = *GUIManager::instance;
    // The calendar is a panel, whose opening would sweep the offer away.
    if (std::exchange(StaticData.shouldOpenChristmasCalendar, false)) shell.OpenChristmasCalendarEventPanel();
    // The id is taken only when the level suffices, so below level 5 the offer keeps waiting.
    if (!StaticData.specialOfferIdToOpenOnHome.empty() && PlayerData.level >= kSpecialOffersFromLevel)
        shell.OpenSpecialOfferPopup(std::exchange(StaticData.specialOfferIdToOpenOnHome, {}));
    if (!PlayerData.isCrossPromoFinished && std::exchange(PlayerData.isCrossPromoClaimable, false))
        OpenDailyRewardPopup();
}

void StartPrompts::OpenDailyRewardPopup() {
    Present("Prefabs/Home/DailyRewardsPopup", rectTransContentParent,
            DailyRewardsRequest{PlayerData.crossPromoProgressDay, {this, &StartPrompts::CrossPromoSpawnStars}});
}

// The burst is a separate object under the content parent, and is destroyed after its own
// duration.
void StartPrompts::CrossPromoSpawnStars(Vec2 position) {
    const Ref stars = Templates::Create<ParticleSystem>("ParticleSystems/StarburstDailyReward", rectTransContentParent);
    stars->node->SetWorldPosition(position);
    stars->node->Destroy(stars->duration);
}

} // namespace velmora

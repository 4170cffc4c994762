/*
 * Wires the side entries' buttons and decides which entries show and how faded they are.
 * CheckLevelRequirements switches the daily wheel, daily tasks and fashion season by what the
 * player has unlocked, while Fade follows the scroll position and may switch entries too. Both
 * write the same groups' active state, so the later call wins. The click handlers pass control to
 * GUIManager, and some record progress for the tutorial.
 */
#include "home/screen/SideEntries.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "engine/ui/controls/Button.h"
#include "home/screen/ScrollFade.h"
#include "shell/GUIManager.h"
#include "store/vip_shop/VIPShop.h"

namespace velmora {
namespace {

// Below this level, opening the daily tasks sends no analytics event.
constexpr int kDailyTasksReportedFromLevel = 13;

} // namespace

REGISTER_COMPONENT(SideEntries);

void SideEntries::OnCreate() {
    btnGifts->onClick.Connect(this, &SideEntries::OnGiftsButtonClick);
    btnDailyWheel->onClick.Connect(this, &SideEntries::OnDailyWheelClick);
    btnDailyTasks->onClick.Connect(this, &SideEntries::OnDailyTasksClick);
    btnFashionSeasons->onClick.Connect(this, &SideEntries::OnFashionSeasonsClick);
    canvasGiftsButton->SetActive(!TutorialData.isEnabled);
}

void SideEntries::CheckLevelRequirements() {
    const bool hasTasks = TutorialData.IsUnlocked("DailyTasks");
    canvasDailyWheel->SetActive(TutorialData.IsUnlocked("DailyWheel"));
    canvasDailyTasks->SetActive(hasTasks);
    // The season needs both the tasks' unlock and a running season, because it shares their panel.
    canvasFashionSeasons->SetActive(hasTasks && PlayerData.hasActiveFashionSeason);
}

void SideEntries::EnableButtons() {
    for (Button* button : {btnDailyWheel, btnDailyTasks, btnFashionSeasons}) button->SetInteractable(true);
}

// Dim changes only alpha and taps, so an entry that is still hidden stays hidden. Apply also sets
// the active state. At position 0.2 the alpha is 1 - 3.5 * 0.2 = 0.3 and an entry stays on; at
// 0.26 it is 0.09, below the 0.1 limit, and the entry goes off.
void SideEntries::Fade(const ScrollFade& fade) {
    // The first play shows the entries one by one, as it comes to them: those that it shows fade all the same, or
    // they would float over her pet and her boyfriend.
    if (TutorialData.isEnabled || !TutorialData.IsUnlocked("DailyWheel")) {
        for (Group* entry : {canvasSuperSale, canvasLimitedSale, canvasGiftsButton, canvasDailyWheel, canvasDailyTasks,
                             canvasFashionSeasons})
            fade.Dim(*entry);
        return;
    }
    // Apply would switch an entry on by itself, so the sales and the season pass their own
    // condition, or a scroll would bring back one that has ended.
    fade.Apply(*canvasSuperSale, StaticData.activeSuperSale);
    fade.Apply(*canvasLimitedSale, StaticData.activeLimitedSale);
    fade.Apply(*canvasGiftsButton);
    fade.Apply(*canvasDailyWheel);
    fade.Apply(*canvasDailyTasks);
    fade.Apply(*canvasFashionSeasons, PlayerData.hasActiveFashionSeason);
}

void SideEntries::OnGiftsButtonClick() {
    GUIManager::instance->OnVipShopClick(VIPShop::FreeTabIndex);
    AnalyticsManager::LogGenericEvent("GiftsPanel_Open");
}

void SideEntries::OnDailyWheelClick() {
    GUIManager::instance->OpenDailyWheel();
    // Recorded only during the tutorial; outside it the flag is left untouched.
    if (TutorialData.isEnabled) TutorialData.isDailyWheelOpened = true;
    AnalyticsManager::LogGenericEvent("DailyWheel_Open");
}

void SideEntries::OnDailyTasksClick() {
    GUIManager::instance->OpenFashionSeasons({.atDailyTasks = true});
    if (TutorialData.isEnabled) TutorialData.isDailyTasksOpened = true;
    if (PlayerData.level >= kDailyTasksReportedFromLevel) AnalyticsManager::LogGenericEvent("DailyTasks_Open");
}

void SideEntries::OnFashionSeasonsClick() {
    GUIManager::instance->OpenFashionSeasons({.atDailyTasks = false});
}

} // namespace velmora

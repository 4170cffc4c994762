/*
 * Redraws the home screen's badges from shared state. Two signals lead to the same update: new
 * notification data refreshes the badges alone, while a change of the home notifications brings
 * the countdowns up to date first. The update then goes area by area, and the helpers `ShowCount`
 * and `Shake` keep a badge's number, visibility and movement in step.
 */
#include "home/banners/HomeBadges.h"

#include "core/ports/Signals.h"
#include "core/ports/TutorialPort.h"
#include "core/state/DailyWheelData.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "home/banners/ResetTimers.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/repeating/ShakeEffect.h"
#include "ui_kit/indicators/PinScript.h"

namespace velmora {
namespace {

void Shake(ShakeEffect& effect, bool isPlaying) {
    effect.isPlaying = isPlaying;
    // The effect may stop in mid-swing, and the entry would stay tilted.
    if (!isPlaying) effect.node->SetRotation(0);
}

void ShowCount(Node& badge, Label& label, int count) {
    badge.SetActive(count > 0);
    label.SetText(std::to_string(count));
}

} // namespace

REGISTER_COMPONENT(HomeBadges);

void HomeBadges::OnStarted() {
    GUIManager::instance->OnNotificationsDataUpdate.Connect(this, [this] { UpdateHomeNotifications(false); });
    Ports::onHomeNotificationsChanged.Connect(this, [this] { UpdateHomeNotifications(true); });
}

void HomeBadges::UpdateHomeNotifications(bool updateTimers) {
    // This comes before the tutorial check, so the countdowns are kept up even while the badges
    // are left alone.
    if (updateTimers) resetTimers->UpdateHomeTimers();
    if (TutorialData.isEnabled) return;
    UpdateDailyQuestsView();
    UpdateFashionSeasonsView();
    UpdateDailyWheelView();
    UpdateAchievementsNotification();
    UpdatePins();
}

void HomeBadges::UpdateDailyQuestsView() {
    const int count = StaticData.unclaimedDailyQuestsCount + StaticData.unclaimedDailyChestsCount;
    ShowCount(*dailyTasksPin, *txtDailyTasksPin, count);
    Shake(*dailyTaskShakeEffect, count > 0);
    dailyTasksGlow->SetActive(count > 0);
    goDailyTasksKey->SetActive(StaticData.unclaimedDailyQuestsCount > 0);
    goDailyTasksChest->SetActive(StaticData.unclaimedDailyChestsCount > 0);
    // 2 quests and 1 chest show a 3 and put the timer at `DTTimerWithNotificationPos`; with none
    // of either the badge hides and the timer goes back to `DTTimerPos`.
    goDailyTasksTimer->SetAnchoredPosition(count > 0 ? DTTimerWithNotificationPos : DTTimerPos);
}

void HomeBadges::UpdateFashionSeasonsView() {
    const bool isNew = !PlayerData.hasOpenedCurrentSeason;
    const int chests = StaticData.unclaimedFashionSeasonsChestCount;
    goNewLabelFashionSeason->SetActive(isNew);
    // Until the season has been opened its label stands in for the count, so 4 waiting chests show
    // no number yet; the entry shakes all the same.
    ShowCount(*goNotifcationFashionSeasons, *txtFashionSeasonsPin, isNew ? 0 : chests);
    Shake(*fashionSeasonsShakeEffect, isNew || chests > 0);

    // There is no goal after the last chest.
    const float goal = PlayerData.fashionSeasonNextGoal;
    // `goal` is a float, so that 30 of 120 gives 0.25 and not 0.
    fashionSeasonProgressSlider->SetValue(goal > 0 ? PlayerData.fashionSeasonCurrentProgress / goal : 1);
}

void HomeBadges::UpdateDailyWheelView() {
    if (!TutorialData.IsUnlocked("DailyWheel")) return canvasDailyWheel->SetActive(false);
    resetTimers->UpdateViews();
    dailyWheelGlow->SetActive(DailyWheelData.canSpinWheel);
    dailyWheelAnimator->SetEnabled(DailyWheelData.canSpinWheel);
}

void HomeBadges::UpdateAchievementsNotification() {
    ShowCount(*notificationAchievements, *txtAchievementNotification, StaticData.unnclaimedAchievementsCount);
    Shake(*achievementsShakeEffect, StaticData.unnclaimedAchievementsCount > 0);
}

void HomeBadges::UpdatePins() {
    pinApartamentIncome->TogglePin(PlayerData.haveMaxIncome, PinType::Reward);
    pinActionPets->TogglePin(StaticData.isPetTrainAvailable, PinType::Action);
    // A missing boyfriend is not announced while a tutorial exists.
    pinBoyfriendMissing->TogglePin(!PlayerData.hasBoyfriend && !Ports::tutorial->Exists(), PinType::Reward);
    boyActionObject->SetActive(StaticData.hasBoyfriendAction);
    goHeaderFeedNotification->SetActive(StaticData.hasNewProfileComment);
}

} // namespace velmora

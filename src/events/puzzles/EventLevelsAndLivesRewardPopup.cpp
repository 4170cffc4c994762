/*
 * Works through a queue of won rewards: `Open` stores it and shows the first, and each press of OK
 * hides the popup, whose completion shows the next or ends the run.
 */
#include "events/puzzles/EventLevelsAndLivesRewardPopup.h"

namespace velmora {

REGISTER_COMPONENT(EventLevelsAndLivesRewardPopup);

void EventLevelsAndLivesRewardPopup::OnCreate() {
    popupController->onHide.Connect(this, &EventLevelsAndLivesRewardPopup::OnHideStarted);
    btnOk->onClick.Connect(this,
                           [this] { popupController->Hide({this, &EventLevelsAndLivesRewardPopup::OnHideDone}); });
}

void EventLevelsAndLivesRewardPopup::Open(std::deque<Ref<EventItemThumbView>> wonRewards, bool levelCompleted,
                                          bool showFinalReward) {
    rewards = std::move(wonRewards);
    isLevelCompleted = levelCompleted;
    shouldShowFinalReward = showFinalReward;
    if (rewards.empty()) return;
    ShowNext();
}

// Needs a queue that is not empty; both callers check. The reference is copied first because
// `pop_front` destroys the element.
void EventLevelsAndLivesRewardPopup::ShowNext() {
    const Ref<EventItemThumbView> won = rewards.front();
    rewards.pop_front();
    if (won) thumbView->PopulateData(won->data, false, won->RawImageTextures());
    popupController->Show();
}

void EventLevelsAndLivesRewardPopup::OnHideStarted() {
    hasHideStarted = true;
}

void EventLevelsAndLivesRewardPopup::OnHideDone() {
    // Clears the flag as it reads it, so one hide advances the queue at most once.
    if (!std::exchange(hasHideStarted, false)) return;
    if (!rewards.empty()) return ShowNext();
    if (isLevelCompleted) onZoneRewardsShown(shouldShowFinalReward);
}

} // namespace velmora

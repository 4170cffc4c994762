/*
 * Fills a pull-out list of rewards, passes taps on a thumbnail to the owner, and ties the blocker
 * to the drawer's place. The start and the end of a drag both set the blocker anew from `IsOpen`,
 * which holds only in the draggable's `End` state.
 */
#include "ui_kit/rewards/RewardsDrawer.h"

#include "engine/Engine.h"
#include "engine/templates/Templates.h"

namespace velmora {

REGISTER_COMPONENT(RewardsDrawer);

void RewardsDrawer::OnCreate() {
    dragBottomRewards->onEnd.Connect(this, [this] {
        OnDraggableRewardsToggle();
        OnRewardsPanelOpen();
    });
    dragBottomRewards->onStart.Connect(this, &RewardsDrawer::OnDraggableRewardsToggle);
    if (auto* blocker = goDraggableBackgroundBlocker->Get<Button>()) {
        blocker->onClick.Connect(this, [this] { dragBottomRewards->GoReverse(); });
    }
    if (btnGrip) btnGrip->onClick.Connect(this, [this] { dragBottomRewards->Switch(); });
    // Puts the blocker in step with the drawer before a drag has sent its first signal.
    OnDraggableRewardsToggle();
}

EventItemThumbView* RewardsDrawer::AddReward(const EventItemThumbData& reward, bool hasProgress) {
    auto* thumb = Templates::Create<EventItemThumbView>(rewardPrefab, rewardRequiredParent.Get());
    thumb->PopulateData(reward, hasProgress);
    thumb->onClick.Connect(this, [this](const Ref<EventItemThumbView>& tapped) { onThumbClick(tapped); });
    return thumb;
}

void RewardsDrawer::Clear() {
    rewardRequiredParent->DestroyChildren();
}

void RewardsDrawer::OnDraggableRewardsToggle() {
    goDraggableBackgroundBlocker->SetActive(IsOpen());
}

bool RewardsDrawer::CloseOpenOnBack() {
    for (RewardsDrawer* drawer : Engine::Current().Canvas().GetAllInChildren<RewardsDrawer>()) {
        // The first drawer that is active and open ends the search, so one call sends back one
        // drawer.
        if (!drawer->node->IsActiveInTree() || !drawer->IsOpen()) continue;
        drawer->dragBottomRewards->GoReverse();
        return true;
    }
    return false;
}

void RewardsDrawer::OnRewardsPanelOpen() {
    // `std::exchange` reads the flag and clears it in one step, so later calls return here.
    if (!std::exchange(isRewardsFirstOpen, false)) return;
    scrollRectRewards->SetVelocity(firstOpenVelocity);
}

} // namespace velmora

/*
 * Shows a zone's rewards and marks the small ones as won. LoadRewards rebuilds everything and
 * files each drawer thumb under its id in rewardViews, where CollectReward finds it after a move.
 * Taps on drawer and final thumbs all leave through onThumbClick.
 */
#include "events/prize_games/solitaire/table/SolitaireRewardsController.h"

#include "engine/templates/Templates.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireRewardsController);

void SolitaireRewardsController::OnCreate() {
    rewardsDrawer->onThumbClick.Connect(this, [this](Ref<EventItemThumbView> thumb) { onThumbClick(thumb); });
}

void SolitaireRewardsController::LoadRewards(const Json& finalRewards, const Json& rewards) {
    bottomFinalRewardContainer->DestroyChildren();
    popupFinalRewardContainer->DestroyChildren();
    for (const Json& reward : finalRewards.Items()) {
        const EventItemThumbData data = EventItemThumbData::Parse(reward);
        // Each final reward gets two thumbs, one per container, made from the same data.
        AddFinalReward(*bottomFinalRewardContainer, data);
        AddFinalReward(*popupFinalRewardContainer, data);
    }
    rewardsDrawer->Clear();
    // The drawer has just been cleared, so the old entries must go too, or a later win could look
    // up a thumb of the previous zone.
    rewardViews.clear();
    for (const Json& reward : rewards.Items()) {
        EventItemThumbData data = EventItemThumbData::Parse(reward);
        data.isCollected = reward["owned"].Text() == "True";
        EventItemThumbView* thumb = rewardsDrawer->AddReward(data, false);
        thumb->SetCollectedStatus(data.isCollected);
        rewardViews[data.id] = thumb;
    }
}

void SolitaireRewardsController::AddFinalReward(Node& container, const EventItemThumbData& reward) {
    auto* thumb = Templates::Create<EventItemThumbView>(bottomFinalRewardPrefab, &container);
    thumb->PopulateData(reward, false);
    thumb->LoadItemsCount();
    thumb->onClick.Connect(this, [this](Ref<EventItemThumbView> tapped) { onThumbClick(tapped); });
}

// An id without a thumb, or whose thumb is gone, is passed over.
void SolitaireRewardsController::CollectReward(int id) {
    if (const auto found = rewardViews.find(id); found != rewardViews.end() && found->second)
        found->second->SetCollectedStatus(true);
}

} // namespace velmora

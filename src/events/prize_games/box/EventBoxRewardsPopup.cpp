/*
 * Builds the rows of progress rewards and a slider that grows with their number. ReadRewards
 * parses an answer without touching the view, PopulateData rebuilds the rows from its result, and
 * Show opens the popup and scrolls to the row that matters. Taps on the rows are passed on through
 * the two signals.
 */
#include "events/prize_games/box/EventBoxRewardsPopup.h"

#include "base/Strings.h"
#include "core/views/ViewUtilities.h"
#include "events/prize_games/box/EventBoxRules.h"
#include "ui_kit/gestures/ScrollToObject.h"

namespace velmora {

REGISTER_COMPONENT(EventBoxRewardsPopup);

void EventBoxRewardsPopup::OnCreate() {
    claimRewardPrefab->SetActive(false);
}

std::vector<EventBoxClaimReward> EventBoxRewardsPopup::ReadRewards(const Json& answer) {
    std::vector<EventBoxClaimReward> rewards;
    for (const auto& [key, reward] : answer["info"]["rewards"].Members()) {
        rewards.push_back(EventBoxClaimReward::Parse(reward));
    }
    return rewards;
}

void EventBoxRewardsPopup::PopulateData(const std::vector<EventBoxClaimReward>& rewards, int collectedItems) {
    for (const Ref<EventBoxClaimRewardView>& view : rewardViews) {
        if (view) view->node->Destroy();
    }
    rewardViews.clear();
    // The leading 0 is the slider's start, so this list is one longer than the rows. Rewards at 5,
    // 10 and 20 give {0, 5, 10, 20}: three steps and, with a factor of 100, a range from 0 to 300.
    std::vector<int> requirements{0};
    for (const EventBoxClaimReward& reward : rewards) {
        const Ref view = Utilities::AddChild(claimRewardContainer.Get(), claimRewardPrefab);
        view->PopulateData(reward);
        view->SetActive(true);
        view->btnClaim->onClick.Connect(this, [this, view] { onClaim(view); });
        view->thumbView->onClick.Connect(this, [this](const Ref<EventItemThumbView>& thumb) { onThumbClick(thumb); });
        rewardViews.push_back(view);
        requirements.push_back(view->progress);
    }
    // The rows were added anew, so the full outfit has to be moved behind them after each rebuild.
    rectFullOutfitReward->SetAsLastSibling();
    SetSlider(requirements, collectedItems);
}

void EventBoxRewardsPopup::SetSlider(const std::vector<int>& requirements, int collectedItems) {
    const int steps = static_cast<int>(requirements.size()) - 1;
    slider->node->SetHeight(rectRewardCell->Height() * static_cast<float>(steps));
    slider->SetRange(0, static_cast<float>(factor * steps));
    slider->SetValue(EventBoxRules::SliderValue(requirements, collectedItems, factor));
    txtProgress->SetText(std::to_string(collectedItems));
}

void EventBoxRewardsPopup::Show() {
    popupController->Show();
    StartRoutine(ScrollToActive());
}

/// The first reward that can be claimed, or else where the finds stand.
Routine EventBoxRewardsPopup::ScrollToActive() {
    co_await EndOfFrame();
    // Without a handle the slider itself is the target: its fill runs to where her finds stand.
    const Node* target = slider->handle ? slider->handle.Get() : slider->node;
    for (const Ref<EventBoxClaimRewardView>& view : rewardViews) {
        // The first active row in list order wins; a Ref whose row is gone is passed over.
        if (view && view->status == "active") {
            target = view->thumbView->node;
            break;
        }
    }
    if (auto* scroller = rewardsScroller->node->Get<ScrollToObject>()) scroller->SetNormalizedPositionToObject(*target);
}

} // namespace velmora

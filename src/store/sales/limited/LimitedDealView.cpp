/*
 * Shows a limited deal with its picture and the rewards listed in its raw data. DealView::Populate
 * runs first because ShowRewards reads the deal from dealData.
 */
#include "store/sales/limited/LimitedDealView.h"

#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(LimitedDealView);

void LimitedDealView::Populate(const DealData& deal, Action onDealGone) {
    DealView::Populate(deal, std::move(onDealGone));
    Translation::SetText(txtTitle, deal.title);
    imgHandler->Load(showsPreview ? deal.rewardPreviewUrl : deal.thumbUrl);
    ShowRewards();
}

void LimitedDealView::ShowRewards() {
    // The same view can be populated again, so the earlier lines and currency are cleared first.
    trContainerLimitedItems->DestroyChildren();
    goRewardCurrency->SetActive(false);
    for (const Json& reward : dealData.currentRawData["rewards_info"].Items()) {
        const std::string type = reward.TryGetString("type_name");
        if (type == "Pet" || type == "Clothes") {
            Utilities::AddChild(trContainerLimitedItems, itemRewardPrefab)
                ->PopulateItemReward(type, reward.TryGetString("custom_description"));
        } else if (type == "Credits") {
            // There is one label for credits, so a later entry replaces the amount of an earlier
            // one.
            goRewardCurrency->SetActive(true);
            txtRewardCurrency->SetText(reward.TryGetString("amount"));
        }
    }
}

Action LimitedDealView::Announcement() const {
    return {Forever(), [] { onLimitedSaleBought(); }};
}

} // namespace velmora

/*
 * Requests the rewards of an offer and builds one item from the prefab for each entry of the
 * answer. The loading sign covers the time from the request to its end.
 */
#include "store/offers/SpecialOfferRewards.h"

#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"
#include "store/offers/SpecialOfferRewardItem.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

REGISTER_COMPONENT(SpecialOfferRewards);

void SpecialOfferRewards::GetSpecialOfferRewards(const std::string& specialOfferId) {
    request.Renew();
    // The old items go before the request, so the list never shows another offer's rewards while
    // loading.
    rewardItemContainer->DestroyChildren();
    goRewardsLoading->SetActive(true);
    WebCom::instance->Request(&request, "specialoffers/get/offer/rewards", {{"offer_id", specialOfferId}},
                              [this](const Json& answer) { OnRewards(answer); },
                              {.onEnd = {&request, [this] { goRewardsLoading->SetActive(false); }}});
}

void SpecialOfferRewards::OnRewards(const Json& rewards) {
    for (const Json& reward : rewards.Items()) {
        const Ref item = Utilities::AddChild(rewardItemContainer, rewardItemPrefab);
        item->PopulateRewardData(reward);
        // The tooltip is an optional piece; without it the items are listed but do not react to
        // taps here.
        if (tooltip) item->button->onClick.Connect(this, [this, item] { item->ShowTooltip(*tooltip); });
    }
}

} // namespace velmora

/*
 * Loads the gifts, shows them on a ladder and claims them. One answer fills the views by position,
 * sets the ladder and refreshes the shared flag for unclaimed gifts, after which the footer and
 * the listeners of onGiftsLoaded are told. A tap opens the popup with a claim to run, and an
 * accepted claim asks for the gifts again instead of changing them here. The loyalty cards are
 * started alongside and run on their own.
 */
#include "store/vip_gifts/VipGiftsController.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(VipGiftsController);

void VipGiftsController::OnCreate() {
    // The lambda reads the view's gift at the time of the tap, so the buttons are connected once
    // and survive later refills.
    for (const Ref<VipGiftView>& view : vipGiftViews)
        view->button->onClick.Connect(this, [this, view] { OnGiftPress(view->gift); });
    btnVipGiftInfo->onClick.Connect(this, [this] { ShowInfoPopup("vipgifts_title", "vipgifts_info"); });
    btnLoyaltyCardInfo->onClick.Connect(this, [this] { ShowInfoPopup("hud_vip_loyalty_cards", "loyaltycard_info"); });
}

void VipGiftsController::Populate() {
    GetVipGiftsRequest();
    loyaltyCardsController->GetLoyaltyCardsDataRequest();
}

RequestSettings VipGiftsController::BehindOverlay() {
    // The overlay goes up when the settings are built, so call this only as an argument of the
    // request that will take it down again.
    goLoading->SetActive(true);
    return {.onEnd = {this, [this] { goLoading->SetActive(false); }}};
}

void VipGiftsController::GetVipGiftsRequest() {
    WebCom::instance->Request(this, "vipshop/get/buyandwinrewards", {}, &VipGiftsController::OnGetVipGiftsRequestDone,
                              BehindOverlay());
}

void VipGiftsController::OnGetVipGiftsRequestDone(const Json& answer) {
    if (!IsLive() || ShowRefusal(answer)) return;
    // Started before the check for an empty list, so that an answer without rewards still leads to
    // the next request.
    giftResetTimer->Start(answer["time_left"], {this, &VipGiftsController::GetVipGiftsRequest});

    const Json::List& rewards = answer["rewards"].Items();
    // An empty list leaves the gifts, the ladder and the flag as they were, and signals nothing.
    if (rewards.empty()) return;
    std::vector<int> thresholds;
    // Cleared first, because the loop below only ever adds to it: one claimable gift among those
    // shown is enough to set it.
    StaticData.hasUnclaimedVipGift = false;
    for (size_t index = 0; index < std::min(rewards.size(), vipGiftViews.size()); ++index) {
        if (!rewards[index].IsObject()) continue;
        const VipGiftData gift = VipGiftData::Parse(rewards[index]);
        vipGiftViews[index]->Show(gift);
        thresholds.push_back(gift.diamondsThreshold);
        StaticData.hasUnclaimedVipGift |= gift.IsClaimable();
    }
    giftsLadder->SetSpentDiamonds(answer.TryGetInt("spent_credits"), thresholds);
    // This and the signal come after the loop, once the flag has its final value.
    GUIManager::instance->UpdateFooterVipNotification();
    onGiftsLoaded();
}

void VipGiftsController::OnGiftPress(const VipGiftData& gift) {
    // The gift is captured by value, so a reset that refills the views behind the open popup
    // doesn't change which level is claimed.
    const Action claim{this, [this, gift] { ClaimGiftRequest(gift.level, gift.fashionPoints); }};
    vipGiftsClaimGiftPopup->Show(gift, gift.IsClaimable() ? claim : Action());
}

void VipGiftsController::ClaimGiftRequest(const std::string& level, int fashionPoints) {
    WebCom::instance->Request(
        this, "vipshop/claim/buyandwinreward", {{"rewardlevel", level}},
        [this, fashionPoints](const Json& answer) { OnClaimGiftRequestDone(answer, fashionPoints); }, BehindOverlay());
}

void VipGiftsController::OnClaimGiftRequestDone(const Json& answer, int fashionPoints) {
    // A refusal, with a message or without, flies no points for a gift that was not given.
    if (ShowRefusal(answer)) return;
    // A message doesn't stop the reward. The texts are joined into one popup, a line each, and an
    // empty result opens none.
    if (answer.TryGetBool("show_message")) {
        std::string lines;
        for (const Json& message : answer["messages"].Items()) lines += message.Text() + "\n";
        if (!lines.empty()) GUIManager::instance->ShowErrorPopup(lines);
    }
    // The points come from the gift that was tapped, carried along through the request, not from
    // this answer.
    RewardAnimations::Instance->IncreasePopularityAnimation(node->WorldPosition(), fashionPoints);
    GUIManager::instance->UpdatePlayerResources();
    // The claimed picture, the ladder and the notification flag all follow from the fresh answer.
    GetVipGiftsRequest();
}

void VipGiftsController::ShowInfoPopup(std::string_view titleTag, std::string_view descriptionTag) {
    infoPopupController->Show();
    Translation::SetTextByTag(txtTitleInfoPopup, titleTag);
    Translation::SetTextByTag(txtDescriptionInfoPopup, descriptionTag);
}

} // namespace velmora

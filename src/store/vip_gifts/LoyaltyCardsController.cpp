/*
 * Fills the loyalty cards through two requests, the second sent from the handler of the first. The
 * first answer fills the card views and collects their thresholds. The second brings the diamonds
 * bought and the card held, and is judged against those views and thresholds, so the order can't
 * be swapped. The held card goes into PlayerData, and its expiry timer gets the first request as
 * its callback, which runs the whole chain again.
 */
#include "store/vip_gifts/LoyaltyCardsController.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(LoyaltyCardsController);

void LoyaltyCardsController::OnCreate() {
    for (const Ref<LoyaltyCardView>& view : loyaltyCardViews) {
        view->button->onClick.Connect(this, [this, view] {
            loyaltyCardTooltip->Show(view->tooltipTarget, {.description = view->DiscountText()});
        });
    }
}

void LoyaltyCardsController::GetLoyaltyCardsDataRequest() {
    goCardsTimerContainer->SetActive(false);
    txtCardType->SetActive(false);
    Request("vipshop/get/loyaltycards", &LoyaltyCardsController::OnGetLoyaltyCardsDataRequestDone);
}

void LoyaltyCardsController::Request(const std::string& route, void (LoyaltyCardsController::*handler)(const Json&)) {
    goLoading->SetActive(true);
    WebCom::instance->Request(this, route, {}, handler, {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void LoyaltyCardsController::OnGetLoyaltyCardsDataRequestDone(const Json& answer) {
    // A refusal ends the chain here: the second request is not sent, and the old thresholds stay.
    if (ShowRefusal(answer)) return;
    const Json::List& cards = answer["cards"].Items();
    thresholds.clear();
    // Cards and views are paired by position, and a surplus on either side is left alone: with
    // five cards and four views the loop stops at four. A record that is no object adds no
    // threshold, so the list can be shorter than the views.
    for (size_t index = 0; index < std::min(cards.size(), loyaltyCardViews.size()); ++index) {
        if (!cards[index].IsObject()) continue;
        loyaltyCardViews[index]->SetCardInfo(cards[index]);
        thresholds.push_back(loyaltyCardViews[index]->diamonds);
    }
    Request("vipshop/get/player/loyaltycard", &LoyaltyCardsController::OnGetPlayerLoyaltyCardRequestDone);
}

void LoyaltyCardsController::OnGetPlayerLoyaltyCardRequestDone(const Json& answer) {
    if (!IsLive() || ShowRefusal(answer)) return;
    const int bought = answer.TryGetInt("bought_credits");
    diamondLadder->SetSpentDiamonds(bought, thresholds);
    // A card that the cards' answer did not fill has no threshold, and is not earned by it.
    for (const Ref<LoyaltyCardView>& view : loyaltyCardViews)
        view->SetClaimable(view->diamonds > 0 && bought >= view->diamonds);

    // A card that has run out is taken away too, or the carts would go on giving its discount.
    PlayerData.isLoyaltyCardAvailable = answer["player_card"].IsObject();
    if (PlayerData.isLoyaltyCardAvailable) ShowPlayerCard(answer["player_card"]);
}

void LoyaltyCardsController::ShowPlayerCard(const Json& card) {
    // The present value is passed as the default, so a field that the answer leaves out keeps what
    // PlayerData held.
    PlayerData.loyaltyCardId = card.TryGetInt("id", PlayerData.loyaltyCardId);
    PlayerData.loyaltyCardName = card.TryGetString("name", PlayerData.loyaltyCardName);
    PlayerData.loyaltyCardDiscount = card.TryGetInt("discount", PlayerData.loyaltyCardDiscount);

    goCardsTimerContainer->Start(card["time_until_expiration"],
                                 {this, &LoyaltyCardsController::GetLoyaltyCardsDataRequest});
    for (const Ref<LoyaltyCardView>& view : loyaltyCardViews) {
        // When no view carries the held card's id, the label stays hidden, as the first request
        // left it.
        if (view->id != PlayerData.loyaltyCardId) continue;
        txtCardType->SetActive(true);
        Translation::SetText(txtCardType, view->Name());
    }
}

} // namespace velmora

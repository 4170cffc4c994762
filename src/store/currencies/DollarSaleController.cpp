/*
 * Sells dollars for diamonds: Populate hands the deals to the views, a click on a view sends its
 * deal to the server, and an answer without a refusal reaches OnBought. That method updates the
 * balances in PlayerData, plays the animation, redraws the header and calls the action that
 * Populate stored. Populate must therefore come before the first purchase.
 */
#include "store/currencies/DollarSaleController.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(DollarSaleController);

void DollarSaleController::OnCreate() {
    for (const Ref<DollarSaleView>& view : views)
        view->button->onClick.Connect(this, [this, view] { OnBuyClick(view); });
}

void DollarSaleController::Populate(const std::vector<DealData>& dollarData, Action onBought) {
    whenBought = std::move(onBought);
    SetActive(true);
    for (size_t index = 0; index < views.size(); ++index) {
        views[index]->SetActive(index < dollarData.size());
        if (index < dollarData.size()) views[index]->Pupulate(dollarData[index]);
    }
}

void DollarSaleController::OnBuyClick(Ref<DollarSaleView> dollarView) {
    const DealData& deal = dollarView->dealData;
    const std::optional<int> price = ParseInt(deal.price);
    // One guard serves all the views, so a purchase under way blocks the others too. A price that
    // cannot be read as a number ends the click without a request.
    if (isBuyButtonClicked || !price || !GUIManager::instance->ValidateSpendingDiamonds(*price)) return;

    // The view may show another deal by the time the answer comes.
    const auto onAnswer = [this, dollarView, dollars = deal.dollars, price](const Json& answer) {
        if (!ShowRefusal(answer)) OnBought(dollars, *price, dollarView->node->WorldPosition());
    };
    goLoading->SetActive(true);
    WebCom::instance->Request(
        this, "vipshop/buy/dollarsdeal", {{"deal_id", deal.id}}, onAnswer,
        {.holding = isBuyButtonClicked, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void DollarSaleController::OnBought(int dollars, int price, Vec2 from) {
    // The sum is made in 64 bits and then clamped: 2147483000 dollars plus 1000 would overflow an
    // int.
    PlayerData.dollars = Utilities::ClampToInt(int64_t{PlayerData.dollars} + dollars);
    PlayerData.diamonds -= price;
    RewardAnimations::Instance->IncreaseDollarsAnimation(from, dollars);
    // The header comes after both balances have changed, so that it draws the new ones.
    GUIManager::instance->PopulateHud();
    whenBought();
}

} // namespace velmora

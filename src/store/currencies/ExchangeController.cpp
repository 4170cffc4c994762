/*
 * Exchanges diamonds for dollars or emeralds along one path. OnCreate ties both exchange buttons
 * to Buy, each with its own Goods; Buy sends the view's number of diamonds, and OnBuyDone plays
 * the reward or shows the refusal. The rates come separately through PopulateExchangeRates, which
 * also makes the dust view load its numbers.
 */
#include "store/currencies/ExchangeController.h"

#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

// The texts point to string literals, so a copy of Goods stays valid in a later callback.
// answerKey names the answer's field with the amount gained.
struct ExchangeController::Goods {
    const char* route;
    const char* answerKey;
    const char* reportedName;
    Resource resource;
};

REGISTER_COMPONENT(ExchangeController);

void ExchangeController::OnCreate() {
    dollarsExchangeView->btnExchange->onClick.Connect(
        this, [this] { Buy(dollarsExchangeView, {"vipshop/buy/dollars", "dollars", "Dollars", Resource::Dollars}); });
    emeraldsExchangeView->btnExchange->onClick.Connect(this, [this] {
        Buy(emeraldsExchangeView, {"vipshop/buy/emeralds", "emeralds", "Emeralds", Resource::Emeralds});
    });
}

void ExchangeController::PopulateExchangeRates(const Json& exchangeRateData) {
    // Code "1" is the dollar rate, and any other code sets the emerald rate. A value that ParseInt
    // cannot read leaves its view unchanged.
    for (const auto& [currency, value] : exchangeRateData.Members()) {
        if (const std::optional<int> rate = ParseInt(value.Text()))
            (currency == "1" ? dollarsExchangeView : emeraldsExchangeView)->SetExchangeRate(*rate);
    }
    dustExchangeView->Populate();
}

void ExchangeController::Buy(Ref<ExchangeView> exchangeView, const Goods& goods) {
    const int diamonds = exchangeView->Diamonds();
    if (!GUIManager::instance->ValidateSpendingDiamonds(diamonds)) return;

    // The button stays off until the request ends, so a second tap cannot send the exchange again.
    exchangeView->SetExchangeButtonState(false);
    // The callback copies goods, because the argument is a temporary that is gone once the click
    // has been handled.
    WebCom::instance->Request(this, goods.route, {{"credits", diamonds}},
                              [exchangeView, goods](const Json& answer) { OnBuyDone(answer, *exchangeView, goods); },
                              {.onEnd = {exchangeView, [exchangeView] { exchangeView->SetExchangeButtonState(true); }},
                               .refreshesBalances = true});
    AnalyticsManager::LogVipShopPurchase(goods.reportedName, std::to_string(diamonds));
}

void ExchangeController::OnBuyDone(const Json& answer, const ExchangeView& exchangeView, const Goods& goods) {
    if (IsAccepted(answer)) {
        const Vec2 start = exchangeView.transformParticles->WorldPosition();
        RewardAnimations::Instance->IncreaseResourceAnimation(goods.resource, start, answer.TryGetInt(goods.answerKey));
    } else if (IsRefusal(answer)) {
        NotifyMessage(answer);
    }
}

} // namespace velmora

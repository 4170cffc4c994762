/*
 * Asks for the deals and spreads one answer over the sections of the list. Populate resets the
 * view and raises the overlay, while UpdateDeals refills what is already there; both go through
 * GetDeals, where a new request replaces the one before. Each section gets UpdateDeals as its
 * refresh callback, so the whole list is loaded again when one of them asks for it. Whether
 * tweenDealsAlpha is active also serves as the sign that a list has been shown, which decides how
 * a failure is reported and when a pending category may be scrolled to.
 */
#include "store/vip_shop/DealsController.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "store/currencies/DiamondsView.h"
#include "store/currencies/DollarSaleController.h"
#include "store/currencies/ExchangeController.h"
#include "store/purchases/PaymentsManager.h"
#include "store/sales/OneTimeSaleController.h"
#include "store/sales/SuperSaleController.h"
#include "store/sales/limited/LimitedDealsController.h"
#include "store/sales/packs/FashionSeasonPackController.h"
#include "store/sales/packs/StarterPackController.h"
#include "store/sales/packs/SuggestedController.h"

namespace velmora {
namespace {

// An empty list gives an empty vector, which the callers use to hide a section or to fall back to
// another list.
std::vector<DealData> ParseDeals(const Json& list, DealType type = {}) {
    std::vector<DealData> deals;
    for (const Json& entry : list.Items()) deals.emplace_back(entry, type);
    return deals;
}

} // namespace

REGISTER_COMPONENT(DealsController);

void DealsController::OnCreate() {
    btnFeedback->onClick.Connect(this, &DealsController::OnFeedbackClick);
}

void DealsController::Populate() {
    // Must come before GetDeals, whose end takes down the overlay that is raised here.
    SetDefaultView();
    GetDeals();
    PaymentsManager::instance->Init();
}

void DealsController::SetDefaultView() {
    // Switching off tweenDealsAlpha marks the list as not loaded, so a pending category waits for
    // the answer.
    for (Node* part : {limitedDealsController->node, superSaleController->node, starterPackController->node,
                       fashionSeasonPackController->node, suggestedController->node, tweenDealsAlpha->node})
        part->SetActive(false);
    goUnavailable->SetActive(false);
    goLoading->SetActive(true);
    shouldPlayPopulateTween = true;
}

void DealsController::UpdateDeals() {
    // A refill shouldn't fade the list in again under the player's eyes. SetDefaultView turns the
    // tween back on.
    shouldPlayPopulateTween = false;
    // A hidden tab asks anyway when it is entered.
    if (IsLive()) GetDeals();
}

void DealsController::GetDeals() {
    // An earlier answer that came in late would bring back what has been bought since.
    latestRequest.Renew();
    // Both the answer and the end are tied to latestRequest, not to this, so a replaced request
    // can't hide the overlay on behalf of the newer one.
    WebCom::instance->Request(latestRequest, "vipshop/get/deals", {},
                              [this](const Json& answer) { GetDealsDone(answer); },
                              {.onEnd = {latestRequest, [this] { goLoading->SetActive(false); }}});
}

// Filling the sections. One whose list the answer does not mention stays as it is.

void DealsController::GetDealsDone(const Json& answer) {
    if (!IsLive()) return;
    const Json& deals = answer["deals"];
    // The notice is for a tab with nothing to show. If a refill fails, the old list stays and the
    // player just gets the message.
    goUnavailable->SetActive(!deals.IsObject() && !tweenDealsAlpha->IsActive());
    if (!deals.IsObject()) return ShowMessage(answer);
    tweenDealsAlpha->SetActive(true);

    limitedDealsController->Populate(ParseDeals(deals["limited"], DealType::Limited), Refresh());
    ShowSuperSale(deals);
    // Has tells a list that is absent, which leaves the section alone, from one that is empty,
    // which hides it.
    if (deals.Has("starter_pack")) ShowStarterPack(deals["starter_pack"]);
    if (deals.Has("one_time")) ShowOneTimeSales(deals["one_time"]);
    if (deals.Has("suggested")) ShowSuggestedPacks(deals["suggested"]);
    // This pack hangs on the player's premium state and not on the answer's deals.
    fashionSeasonPackController->SetActive(!StaticData.isPremiumBought);
    if (!StaticData.isPremiumBought) fashionSeasonPackController->Populate(Refresh());
    ShowCurrencies(deals);
    exchangeController->PopulateExchangeRates(answer["exchange_rates"]);

    if (shouldPlayPopulateTween) tweenDealsAlpha->Replay();
    // Comes last, because scrolling passes over a section that is still inactive and measures
    // where the others have ended up.
    ShowPendingCategory();
}

// The packs are taken from the last that the server lists to the first. An empty list hides the section: the packs
// of the last answer may have been bought since, and must not stay on offer.
void DealsController::ShowSuggestedPacks(const Json& list) {
    std::vector<DealData> packs = ParseDeals(list, DealType::Suggested);
    std::ranges::reverse(packs);
    suggestedController->Populate(packs, Refresh());
}

void DealsController::ShowSuperSale(const Json& deals) {
    // The first purchase goes before the special sale: if both lists have entries, the first entry
    // of first_purchase is shown and special_sale is not read. If both are empty, the section is
    // hidden.
    std::vector<DealData> sales = ParseDeals(deals["first_purchase"], DealType::FirstPurchase);
    if (sales.empty()) sales = ParseDeals(deals["special_sale"], DealType::SuperSale);
    superSaleController->SetActive(!sales.empty());
    if (!sales.empty()) superSaleController->Populate(sales.front(), Refresh());
}

void DealsController::ShowStarterPack(const Json& list) {
    const std::vector<DealData> packs = ParseDeals(list, DealType::StarterPack);
    starterPackController->SetActive(!packs.empty());
    if (!packs.empty()) starterPackController->Populate(packs.front(), Refresh());
}

void DealsController::ShowOneTimeSales(const Json& list) {
    const std::vector<DealData> sales = ParseDeals(list, DealType::OneTimeSale);
    // The sales are built from the prefab on each refill, so the old ones have to go first or they
    // would be listed twice.
    oneTimeSales->DestroyChildren();
    oneTimeSales->SetActive(!sales.empty());
    for (const DealData& sale : sales) Utilities::AddChild(oneTimeSales, oneTimeSalePrefab)->Populate(sale, Refresh());
}

void DealsController::ShowCurrencies(const Json& deals) {
    const std::vector<DealData> diamonds = ParseDeals(deals["diamonds"], DealType::Diamond);
    if (diamonds.empty()) AnalyticsManager::LogError("Diamond deals unavailable");
    // Diamonds are filled even from an empty list, after the error is logged, whereas an empty
    // dollar list leaves the dollar section as it was.
    diamondsController->Populate(diamonds, Refresh());

    const std::vector<DealData> dollars = ParseDeals(deals["dollars"]);
    if (!dollars.empty()) dollarsController->Populate(dollars, Refresh());
}

// Scrolling and help

void DealsController::ShowPendingCategory() {
    if (!tweenDealsAlpha->IsActive() || selectedDealCategory == DealCategoryType::Default) return;
    // The category is reset as it is taken, so that a later refill doesn't pull the player back to
    // the same section.
    StartRoutine(ScrollToCategory(std::exchange(selectedDealCategory, DealCategoryType::Default)));
}

Routine DealsController::ScrollToCategory(DealCategoryType category) {
    // The sections may have been filled in this very frame; waiting for its end lets the layout
    // settle before it is measured.
    co_await EndOfFrame();
    const Node* content = dealsScrollRect->Content();
    const Node* section = SectionOf(category);
    float depth = 0;
    // Depth is the distance from the content's top edge down to the section's, less the margin.
    // With the top at 0, the section at -600 and a margin of 50, it is 550. A missing or hidden
    // section leaves it at 0, which scrolls to the top.
    if (section && section->IsActive())
        depth = content->LocalRect().max.y - section->LocalTo(*content, section->LocalRect().max).y - sectionMargin;
    dealsScrollRect->StopMovement();
    // Position 1 is the top and 0 the bottom: a depth of 550 in a scrollable height of 2200 gives
    // 0.75.
    dealsScrollRect->SetVerticalNormalizedPosition(1 - depth / dealsScrollRect->ScrollableSize().y);
}

Node* DealsController::SectionOf(DealCategoryType category) const {
    switch (category) {
        case DealCategoryType::SuperSale: return superSaleController->node;
        case DealCategoryType::StarterPack: return starterPackController->node;
        case DealCategoryType::Diamonds: return diamondsController->node;
        case DealCategoryType::Dollars: return dollarsController->node;
        default: return nullptr;
    }
}

void DealsController::OnFeedbackClick() {
    // The request holds this guard while it is under way, so repeated taps don't open the link
    // several times.
    if (isWaitingForRequest) return;
    const auto openLink = [](const Json& answer) {
        if (answer.Has("payment")) Platform::Current().device.OpenUrl(answer.TryGetString("payment"));
    };
    WebCom::instance->Request(this, "services/feedback/urls", {}, openLink, {.holding = isWaitingForRequest});
}

} // namespace velmora

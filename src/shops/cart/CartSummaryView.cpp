/*
 * Writes the cart's figures into labels, icons and badges on the cart's button and panel.
 * ShowTotals and ShowCount are independent and can come in either order; each overwrites what its
 * last call showed. The totals and counts come from the caller, but the loyalty card is read from
 * PlayerData at every ShowTotals.
 */
#include "shops/cart/CartSummaryView.h"

#include "base/Unicode.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

// A currency with a total of 0 is hidden, so a cart priced only in dollars shows no emeralds or
// diamonds.
void ShowTotal(const std::vector<Ref<PriceView>>& views, Price total) {
    for (PriceView* view : views) {
        view->Show(total);
        view->SetActive(total.amount > 0);
    }
}

} // namespace

REGISTER_COMPONENT(CartSummaryView);

void CartSummaryView::OnCreate() {
    tooltipTargetBtnInfo->onClick.Connect(this, &CartSummaryView::OpenTooltip);
}

void CartSummaryView::ShowTotals(const CartTotals& totals, int salePercent) {
    ShowTotal(totalDollars, {Resource::Dollars, totals.totalDollars});
    ShowTotal(totalEmeralds, {Resource::Emeralds, totals.totalEmeralds});
    ShowTotal(totalDiamonds, {Resource::Diamonds, totals.totalDiamonds});
    totalFashionPointsLabel->SetText(Utilities::FormatNumbers(totals.totalFashionPoints));
    // The button opens the tooltip about buying with diamonds, so it appears only when they cover
    // the emeralds, and not during the tutorial.
    tooltipTargetBtnInfo->SetActive(totals.diamondsCoverEmeralds && !Ports::tutorial->IsActive());
    ShowLoyaltyCard();
    ShowSale(salePercent);
}

void CartSummaryView::ShowSale(int percent) {
    // At 0 percent the row is hidden, and the text set below goes unseen.
    goSale->SetActive(percent > 0);
    // Isolated, so that Arabic around it leaves the minus before the figure.
    saleLabel->SetText(Isolated(fmt::format("-{}%", percent)));
}

void CartSummaryView::ShowLoyaltyCard() {
    goLoyaltyCard->SetActive(PlayerData.isLoyaltyCardAvailable);
    loyaltyCardLabel->SetText(fmt::format("{} %", PlayerData.loyaltyCardDiscount));
    // Cards are numbered from 1: bronze, silver, gold.
    const int id = PlayerData.loyaltyCardId;
    // With three icons, ids 1 to 3 pick indexes 0 to 2; any other id keeps the icon that was
    // there.
    if (id >= 1 && id <= std::ssize(loyaltyCardIcons)) imgLoayaltyCardIcon->SetSprite(loyaltyCardIcons[id - 1]);
}

void CartSummaryView::ShowCount(int count, int limit, bool isNearLimit) {
    // A count of 12 reads "12/40" with a limit of 40, and plain "12" with a limit of 0.
    const std::string fullness = limit > 0 ? fmt::format("{}/{}", count, limit) : std::to_string(count);
    wearCountLabel->SetText(std::to_string(count));
    txtCartLimitCounterLabel->SetText(fullness);
    txtCartLimitCounterLabel->SetColor(isNearLimit ? colorCartLimitCounter : colorCartButtonLimitCounter);
    txtButtonLimitCounterLabel->SetText(fullness);
    // The button carries its counter only near the limit, whereas the panel's counter stays and
    // just changes colour.
    goCartButtonLimmitCounter->SetActive(isNearLimit);
}

void CartSummaryView::OpenTooltip() {
    tooltipController->Show(tooltipTargetBtnInfo->node, {.description = Translate("mall_cart_info_buy_with_diamonds"),
                                                         .direction = TooltipDirection::Left});
}

} // namespace velmora

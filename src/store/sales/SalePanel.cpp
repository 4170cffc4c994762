/*
 * Fills what the sales of resources share, on top of the price and countdown of DealView.
 * Subclasses call this Populate first and then change what it has shown.
 */
#include "store/sales/SalePanel.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

void SalePanel::OnCreate() {
    DealView::OnCreate();
    rewardsContainer->onEnergyLimitClick.Connect(this, &SalePanel::OnEnergyLimitTooltipClick);
}

void SalePanel::Populate(const DealData& deal, Action onDealGone) {
    DealView::Populate(deal, std::move(onDealGone));
    txtDiamonds->SetText(Utilities::FormatNumbers(deal.diamonds, true));
    // An empty percentage stays empty, as a lone "%" would show the badge.
    ShowDiscount(deal.promoPercentage.empty() ? "" : deal.promoPercentage + "%");
    rewardsContainer->SetRewardsActive(deal);
    // Asked after SetRewardsActive, which sets the markers behind the answer.
    goPriceWarning->SetActive(rewardsContainer->IsOverEnergyLimit());
}

void SalePanel::ShowDiscount(const std::string& text) {
    goDiscount->SetActive(!text.empty());
    Translation::SetText(txtDiscount, text);
}

void SalePanel::OnEnergyLimitTooltipClick(Ref<Node> target, int limit) {
    tooltip->Show(target, {.description = Translate("deals_max_energy_limit_tooltip", limit)});
}

} // namespace velmora

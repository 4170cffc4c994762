#pragma once

#include "store/sales/DealView.h"
#include "store/sales/DealsDynamicRewardsContainer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// Base of the sales of resources: a main amount, a discount, and the other rewards under them.
class SalePanel : public DealView {
public:
    void Populate(const DealData& deal, Action onDealGone) override;

protected:
    void OnCreate() override;
    /// An empty text hides the badge.
    void ShowDiscount(const std::string& text);

    PIECE(Label, txtDiamonds);
    PIECE(Node, goDiscount);

private:
    void OnEnergyLimitTooltipClick(Ref<Node> target, int limit);

    PIECE(Label, txtDiscount);
    PIECE(DealsDynamicRewardsContainer, rewardsContainer);
    PIECE(Node, goPriceWarning);
    PIECE(TooltipController, tooltip);
};

} // namespace velmora

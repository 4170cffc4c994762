#pragma once

#include "engine/ui/controls/Button.h"
#include "shops/cart/CartTotals.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The cart's figures, on its button and in its panel: how full it is, what it costs and what it brings.
class CartSummaryView : public Component {
public:
    /// `salePercent` is the store's own sale, above 0 while one applies.
    void ShowTotals(const CartTotals& totals, int salePercent = 0);
    /// A limit of 0 is none.
    void ShowCount(int count, int limit, bool isNearLimit);

private:
    void OnCreate() override;

    void ShowLoyaltyCard();
    void ShowSale(int percent);
    void OpenTooltip();

    PIECES(PriceView, totalDollars);
    PIECES(PriceView, totalEmeralds);
    PIECES(PriceView, totalDiamonds);
    PIECE(Label, totalFashionPointsLabel);

    PIECE(Node, goLoyaltyCard);
    PIECE(Label, loyaltyCardLabel);
    PIECE(Image, imgLoayaltyCardIcon);
    PROPERTY(std::vector<SpritePtr>, loyaltyCardIcons, {});

    PIECE(Node, goSale);
    PIECE(Label, saleLabel);

    PIECE(Label, wearCountLabel);
    PIECE(Label, txtCartLimitCounterLabel);
    PIECE(Label, txtButtonLimitCounterLabel);
    PIECE(Node, goCartButtonLimmitCounter);
    PROPERTY(Color, colorCartButtonLimitCounter, {});
    PROPERTY(Color, colorCartLimitCounter, {});

    PIECE(Button, tooltipTargetBtnInfo);
    PIECE(TooltipController, tooltipController);
};

} // namespace velmora

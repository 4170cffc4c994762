#pragma once

#include <vector>

#include "core/net/TapGuard.h"
#include "store/currencies/DollarSaleView.h"

namespace velmora {

/// The section that sells dollars for diamonds.
class DollarSaleController : public Component {
public:
    /// One deal for each view, in order; the views left over hide.
    void Populate(const std::vector<DealData>& dollarData, Action onBought);

private:
    void OnCreate() override;
    void OnBuyClick(Ref<DollarSaleView> dollarView);
    void OnBought(int dollars, int price, Vec2 from);

    PIECES(DollarSaleView, views);
    /// The deals list's busy overlay.
    PIECE(Node, goLoading);
    Action whenBought;
    TapGuard isBuyButtonClicked;
};

} // namespace velmora

#pragma once

#include <vector>

#include "home/streets/StreetSmallShopView.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The stores of a street, in a grid that slides to the selected one when it first shows.
class ShopListComponent : public Component {
public:
    void FillShopList(const AtlasLoader* atlas, const std::vector<StreetShopData>& listOfShopData);
    void SetPositionToSelectedShop(const StreetShopData* selectedShop,
                                   const std::vector<StreetShopData>& listOfShopData);

    /// Where it slides to: 1 is the top.
    float toPositionScroller = 1;

private:
    void OnStarted() override;

    PIECE(Node, gridWithShop);
    PIECE(StreetSmallShopView, shopPrefab);
    OPTIONAL_PIECE(BetweenScrollRectPosition, betweenScrollRectPosition);
};

} // namespace velmora

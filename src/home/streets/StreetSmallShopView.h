/*
 * Declares the cell that ShopListComponent creates for each store and fills through PopulateData.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "home/streets/StreetShopData.h"
#include "ui_kit/pictures/SpriteItemBind.h"

namespace velmora {

/// A store's cell in a street's list, with its lock, promotion and selection.
class StreetSmallShopView : public Component {
public:
    void PopulateData(const StreetShopData& givenData);

    PIECE(Button, button);
    // Bound by the list after PopulateData, since the atlas is known there and not in the cell.
    PIECE(SpriteItemBind, logoImage);
    // The cell's own copy, so it doesn't depend on the lifetime of the list it came from.
    StreetShopData data;

private:
    void ShowLock();
    void AddPromotionSign();

    PIECE(Node, locker);
    PIECE(Label, lockerText);
    PIECE(Node, promotionSign);
    PIECE(Label, txtPromotionLabel);
    PIECE(Node, selectedStore);
    PIECE(Graphic, storeTypePlaceHolder);
    PROPERTY(Color, LadyColorCell, Color::FromBytes(255, 118, 189, 255));
    PROPERTY(Color, MenColorCell, Color::FromBytes(145, 130, 255, 255));
};

} // namespace velmora

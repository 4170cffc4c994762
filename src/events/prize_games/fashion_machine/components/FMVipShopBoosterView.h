#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/CellView.h"
#include "events/prize_games/fashion_machine/components/FMVipShopBoosterData.h"

namespace velmora {

class ComponentList;

/// An offer in the VIP shop's list. A tap opens its buttons, enabled only when she has the components it asks.
class FMVipShopBoosterView : public CellView {
public:
    void Populate(const BoosterPtr& data);
    /// Each price as owned/asked, in the colour of whether she has enough.
    void UpdateComponentPrices();
    bool IsThereEnoughMaterial() const;
    /// Opens or closes the button row; an open one is enabled by whether she can pay.
    void OpenButtons(bool open);
    void UpdateButtons();
    void RefreshCellView() override;
    bool AreButtonsOpen() const { return goButtonsContainer->IsActive(); }

    const std::string& Id() const { return currentData->id; }
    int Amount() const { return currentData->Amount(); }
    const ComponentCounts& PriceInMaterials() const { return currentData->priceInMaterials; }

    BoosterPtr currentData;
    PIECE(Button, btnGet);
    PIECE(Button, btnConsume);
    PIECE(Image, imgIcon);

private:
    void OnCreate() override;
    const ComponentCounts& OwnedVip() const;

    PIECE(Button, button);
    PIECE(Label, txtName);
    PIECE(Label, txtAmount);
    PIECE(Label, txtDuration);
    PIECE(Node, goDurationContainer);
    PIECE(Node, goButtonsContainer);
    PIECES(Label, txtMaterialPrices);
    PROPERTY(Color, enoughTextColor, Color::FromBytes(114, 30, 122));
    PROPERTY(Color, notEnoughTextColor, Color::FromBytes(255, 0, 132));
    Ref<ComponentList> mainController;
};

} // namespace velmora

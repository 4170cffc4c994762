#pragma once

#include "core/net/TapGuard.h"
#include "home/pets/shop/PetItemBind.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/ColorPickerController.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

/// Takes a pet from its place in the shop, lets the player choose its colour, and sells it.
class PetBuyPopup : public Component {
public:
    void ShowPopup(Ref<PetItemBind> itemBind);

    PIECE(PopupController, popupController);
    PIECE(Node, petPlaceholder);
    PIECE(PriceButton, buttonPriceLabel);
    /// The server refused the purchase; the dialog stays for another try.
    Action onRefused;

private:
    void OnCreate() override;
    void ShowOffer(const PetData& pet);
    void OnColorClick(Ref<ColorCellView> skinBind);
    void OnHidePopup();

    void OnBuyPetClicked();
    void BuyPet();
    void OnBuyPetDone(Ref<PetItemBind> pet, const Json& answer);
    void OnBuyPetPopup();

    PIECE(Label, petName);
    PIECE(Label, maxLoyaltyLabel);
    PIECE(ColorPickerController, colorPicker);
    PIECE(Node, lockedButton);
    PIECE(Label, requiredLevelText);
    PROPERTY(Color, refusalColor, {});

    Ref<PetItemBind> selectedPet;
    /// Where the pet goes back to.
    Ref<Node> shelfPlace;
    SpendingPrompt spendingPrompt;
    TapGuard isButtonClicked;
};

} // namespace velmora

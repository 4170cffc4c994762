/*
 * Moves a shop pet's own view into a dialog, offers its price and colours, and buys it. ShowPopup
 * remembers the place that the view came from, and OnHidePopup returns it there, so a filled
 * shelfPlace means that a pet is out. Buying goes from the price button through a payment step to
 * BuyPet, then to OnBuyPetDone, which either reports the refusal or marks the pet as owned and
 * closes the dialog.
 */
#include "home/pets/shop/PetBuyPopup.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "home/pets/PetSwatches.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PetBuyPopup);

void PetBuyPopup::OnCreate() {
    popupController->onHide.Connect(this, &PetBuyPopup::OnHidePopup);
    colorPicker->onColorClick.Connect(this, &PetBuyPopup::OnColorClick);
    buttonPriceLabel->onClick.Connect(this, &PetBuyPopup::OnBuyPetClicked);
}

void PetBuyPopup::ShowPopup(Ref<PetItemBind> itemBind) {
    // A second pet taken while one is out would overwrite shelfPlace, and the first could not go
    // back.
    if (isButtonClicked || shelfPlace) return;
    selectedPet = itemBind;
    // The parent has to be read before SetParent replaces it.
    shelfPlace = itemBind->node->Parent();
    popupController->Show();
    itemBind->node->SetParent(petPlaceholder);
    itemBind->SetOnShelf(false);

    Translation::SetText(petName, itemBind->data.name);
    Translation::SetText(maxLoyaltyLabel, Translate("PetShop_BuyPet_MaxLoyalty", itemBind->data.maxLoyalty));
    Translation::SetText(requiredLevelText, itemBind->RequiredLevelText());
    ShowOffer(itemBind->data);
}

void PetBuyPopup::ShowOffer(const PetData& pet) {
    // A locked pet shows the lock instead of the price; an unlocked one that she can't afford
    // shows a price that can't be pressed. Neither offers colours.
    const bool canBuy = !pet.IsLocked() && pet.price.IsAffordable();
    lockedButton->SetActive(pet.IsLocked());
    buttonPriceLabel->SetActive(!pet.IsLocked());
    buttonPriceLabel->Show(pet.price);
    buttonPriceLabel->SetInteractable(canBuy);
    colorPicker->SetActive(canBuy && !pet.colorsRepo.empty());
    if (colorPicker->IsActive()) ShowPetSwatches(*colorPicker, pet.colorsRepo, pet.skinUrl, pet.selectedColor);
}

void PetBuyPopup::OnColorClick(Ref<ColorCellView> skinBind) {
    selectedPet->ChangeSelectedColor(skinBind->data.itemColor.id);
    colorPicker->SelectTab(skinBind);
}

void PetBuyPopup::OnHidePopup() {
    if (!shelfPlace) return;
    // The exchange empties shelfPlace as it is used, so a repeated hide does nothing and ShowPopup
    // accepts the next pet.
    selectedPet->node->SetParent(std::exchange(shelfPlace, {}));
    selectedPet->SetOnShelf(true);
}

void PetBuyPopup::OnBuyPetClicked() {
    if (isButtonClicked) return;
    const Price price = selectedPet->data.price;
    const Action buy{this, &PetBuyPopup::BuyPet};
    price.currency == Resource::Emeralds ? spendingPrompt.CompleteEmeralds(price.amount, buy)
                                         : PayOrTopUp(price, Tests::EveryCurrency, buy);
}

void PetBuyPopup::BuyPet() {
    // Tested again, because the payment step runs between the tap and this call.
    if (isButtonClicked) return;
    const PetData& data = selectedPet->data;
    // The colour sent is the one that OnColorClick stored in the pet's data, and the pet is
    // captured for the answer.
    WebCom::instance->Request(this, "pets/buy", {{"pet_id", data.id}, {"color", data.selectedColor}},
                              [this, pet = selectedPet](const Json& answer) { OnBuyPetDone(pet, answer); },
                              {.holding = isButtonClicked});
}

void PetBuyPopup::OnBuyPetDone(Ref<PetItemBind> pet, const Json& answer) {
    GUIManager& shell = *GUIManager::instance;
    if (!IsAccepted(answer)) {
        if (answer.Has("message")) shell.ShowNotification(answer["message"].Text(), refusalColor);
        // The shop answers this by reading her pets again, and hides the dialog if this one proves
        // to be hers already.
        onRefused();
        return;
    }
    pet->data.owned = PlayerData.hasPet = true;
    shell.UpdatePlayerResources();
    popupController->Hide();
    shell.ShowErrorPopup(Translate("petshop_pet_bought"), {this, &PetBuyPopup::OnBuyPetPopup});
    // Switched off after the dialog is told to hide, so that the bought pet doesn't stay on offer
    // in its place.
    pet->SetActive(false);
}

void PetBuyPopup::OnBuyPetPopup() {
    if (TutorialData.isEnabled) TutorialData.isPetShopPetBought = true;
}

} // namespace velmora

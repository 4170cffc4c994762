/*
 * Sells access to a locked page and then puts the chosen item into the cart. The popup's consent
 * leads to OnUnlockButtonClicked, which deals with the currency, and on to UnlockItems, which
 * sends one of two requests. Only a successful answer lifts the lock. The price is read from
 * MallEntry each time it is needed, and isUnlocking keeps a second request from starting
 * meanwhile.
 */
#include "shops/mall/MallUnlock.h"

#include "core/net/WebCom.h"
#include "core/state/MallEntry.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

// MallEntry keeps the currency as a plain int; this cast reverses the one in
// Mall::OnGetAllCategories.
Price AccessPrice() {
    return {static_cast<Resource>(MallEntry::collectionCurrencyType), MallEntry::collectionAccessPrice};
}

} // namespace

REGISTER_COMPONENT(MallUnlock);

void MallUnlock::OnCreate() {
    btnUnlock->onClick.Connect(this, &MallUnlock::ShowUnlockPopup);
    addToCartConfirmationPopup->onUnlock.Connect(this, &MallUnlock::OnUnlockButtonClicked);
    addToCartConfirmationPopup->onDiscard.Connect(this, [this] {
        btnUnlockPulseEffect->SetPulsing(false);
        mallTryOn->DeselectItem();
    });
}

// Either reason is enough. An outlet turned to kOpenOutlet is no longer locked, unless the next
// level's items are on show.
bool MallUnlock::IsLocked() const {
    return areLockedItemsShown || MallEntry::collectionType == MallEntry::kLockedOutlet;
}

void MallUnlock::ShowPriceBar() {
    const Price price = AccessPrice();
    lockedCollectionPrice->Show(price);
    // An amount of 0 swaps the price for the label that says it is free; the popup still has to be
    // confirmed.
    lockedCollectionPrice->SetActive(price.amount != 0);
    txtLockedCollectionFree->SetActive(price.amount == 0);
    priceTweenPosition->Play(true);
}

void MallUnlock::ShowUnlockPopup() {
    if (IsLocked()) addToCartConfirmationPopup->Show(MallEntry::collectionName, AccessPrice());
}

// A price in dollars is left to the server.
void MallUnlock::OnUnlockButtonClicked() {
    if (isUnlocking) return;
    const Price price = AccessPrice();
    // Emeralds go through the prompt, and UnlockItems runs only if it calls back.
    if (price.currency == Resource::Emeralds)
        return spendingPrompt.CompleteEmeralds(price.amount, {this, &MallUnlock::UnlockItems});
    if (price.currency == Resource::Diamonds && !price.IsAffordable())
        return GUIManager::instance->ShowNotEnoughtDiamonds(price.Missing());
    UnlockItems();
}

void MallUnlock::UnlockItems() {
    // Checked again because the emerald prompt may call back later, when the page is already
    // unlocked or a request is under way.
    if (isUnlocking || !IsLocked()) return;
    PostFields fields{{"collectionId", StaticData.shopSelectedId}};
    const RequestSettings settings{.holding = isUnlocking, .busy = true};
    if (areLockedItemsShown) {
        WebCom::instance->Request(this, "mall/nextlevelitems/unlock", fields.Add("mallType", MallEntry::itemsType),
                                  &MallUnlock::UnlockItemsRequestDone, settings);
    } else {
        GUIManager::instance->UpdatePlayerResources();
        WebCom::instance->Request(this, "outletmall/collection/unlock", fields.Add("mallType", MallEntry::mallType),
                                  &MallUnlock::UnlockBoutiqueItemsRequestDone, settings);
    }
}

// The page and its price bar go only with a success: cleared before the answer, a refusal would leave her an empty
// page that she can neither buy from nor unlock again.
void MallUnlock::UnlockItemsRequestDone(const Json& answer) {
    if (ShowRefusal(answer)) return;
    // Mall::OnStarted reads the two MallEntry fields after the transition below, and so opens the
    // categories.
    areLockedItemsShown = false;
    MallEntry::isCollection = false;
    MallEntry::collectionType = 0;
    Celebrate();
    // Has to come before the transition, as the selected item lives on this scene's shelf.
    mallTryOn->AddItemToCart();
    GUIManager::instance->UpdatePlayerResources();
    GUIManager::instance->TransitionToNextScene("MallStore");
}

void MallUnlock::UnlockBoutiqueItemsRequestDone(const Json& answer) {
    if (ShowRefusal(answer)) return;
    // This alone makes IsLocked false; the scene is not loaded again, so she stays on the same
    // page.
    MallEntry::collectionType = MallEntry::kOpenOutlet;
    TutorialData.isBoutiqueCollectionUnlocked = true;
    Celebrate();
    // The item follows only once the player's resources have been updated.
    GUIManager::instance->UpdatePlayerResources({this, [this] { mallTryOn->AddItemToCart(); }});
}

void MallUnlock::Celebrate() {
    addToCartConfirmationPopup->popupController->Hide();
    priceTweenPosition->Play(false);
    particleSystemUnlockCollection->Play();
    SoundManager::instance->PlayOneShot("Sounds/Reward");
}

} // namespace velmora

#pragma once

#include "shops/mall/MallTryOn.h"
#include "shops/mall/UnlockItemsPopup.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

/// Stands between the player and the cart on a page that she must unlock first: a collection of the outlet, or the
/// items of her next level. Once it is paid for, the item that she had chosen goes into the cart.
class MallUnlock : public Component {
public:
    bool IsLocked() const;

    void ShowPriceBar();
    void ShowUnlockPopup();

    bool areLockedItemsShown = false;
    PIECE(PulseEffect, btnUnlockPulseEffect);

private:
    void OnCreate() override;

    void OnUnlockButtonClicked();
    void UnlockItems();
    void UnlockItemsRequestDone(const Json& answer);
    void UnlockBoutiqueItemsRequestDone(const Json& answer);
    void Celebrate();

    PIECE(MallTryOn, mallTryOn);
    PIECE(BetweenBase, priceTweenPosition);
    PIECE(PriceView, lockedCollectionPrice);
    PIECE(Node, txtLockedCollectionFree);
    PIECE(Button, btnUnlock);
    PIECE(UnlockItemsPopup, addToCartConfirmationPopup);
    PIECE(ParticleSystem, particleSystemUnlockCollection);

    SpendingPrompt spendingPrompt;
    TapGuard isUnlocking;
};

} // namespace velmora

/*
 * Declares a popup that is reused from gift to gift, so its selection, claim and downloads belong
 * to the gift shown last.
 */
#pragma once

#include "engine/ui/graphics/Group.h"
#include "store/vip_gifts/VipGiftItemView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// Shows what a gift holds, and offers to claim one that has been won.
class VipGiftsClaimGiftPopup : public Component {
public:
    /// Without `claim` its button only closes it.
    void Show(const VipGiftData& gift, Action claim);

private:
    void OnCreate() override;
    void ShowItems(const std::vector<VipGiftItem>& items);
    void ShowClothes(const std::vector<std::string>& clothes);
    void OnClothSpriteRequestDone(const SpritePtr& sprite);
    void SetClothLoadingCounter(int count);
    void OnVipGiftItemPress(Ref<VipGiftItemView> view);
    void ClearSelection();
    void OnClaimPress();
    void Hide();

    PIECE(PopupController, popupController);
    PIECE(Label, txtDescription);
    PIECE(Button, btnClaim);
    PIECE(Label, txtClaimButton);
    PIECE(Node, giftsParent);
    PIECE(VipGiftItemView, giftPrefab);
    PIECE(Node, clothsContainer);
    PIECE(Group, clothsParent);
    PIECE(Node, clothPrefab);
    PIECE(Node, goLoading);
    PIECE(TooltipController, tooltip);

    // The item whose tooltip is open and which glows; null when there is none.
    Ref<VipGiftItemView> selectedItem;
    // Empty when the gift can't be claimed, and again once the button has been pressed.
    Action onClaim;
    // Owns the sprite requests of the current gift, and is renewed at each Show.
    Lifetime downloads;
    // Sprites still awaited. Change it through SetClothLoadingCounter, which keeps the loading
    // sign and the group's alpha in step with it.
    int clothLoadingCounter = 0;
};

} // namespace velmora

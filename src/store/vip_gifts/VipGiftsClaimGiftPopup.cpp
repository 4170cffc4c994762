/*
 * Runs the popup of one gift, which is filled anew at each Show with either clothes or items.
 * Clothes are downloaded and counted, and stay transparent until the count is back at zero; items
 * are built at once, and a tap on one opens its tooltip. The claim itself is an Action handed in
 * by the caller, which the button runs once before the popup closes.
 */
#include "store/vip_gifts/VipGiftsClaimGiftPopup.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(VipGiftsClaimGiftPopup);

void VipGiftsClaimGiftPopup::OnCreate() {
    btnClaim->onClick.Connect(this, &VipGiftsClaimGiftPopup::OnClaimPress);
    popupController->btnClose->onClick.Connect(this, &VipGiftsClaimGiftPopup::Hide);
    // Tied to the tooltip's own signal, so the glow goes out whichever way the tooltip is closed.
    tooltip->onHide.Connect(this, &VipGiftsClaimGiftPopup::ClearSelection);
}

void VipGiftsClaimGiftPopup::Show(const VipGiftData& gift, Action claim) {
    popupController->Show();
    onClaim = std::move(claim);
    Translation::SetText(txtDescription, gift.Description());
    // Tests the member, since the parameter has been moved from by now.
    Translation::SetTextByTag(txtClaimButton, onClaim ? "hud_vip_vip_gifts_claim" : "global_ok");

    // Drops the downloads of the gift shown before. A late sprite would otherwise join this gift's
    // clothes and lower its counter.
    downloads.Renew();
    giftsParent->DestroyChildren();
    clothsParent->node->DestroyChildren();
    giftsParent->SetActive(!gift.clothes);
    clothsContainer->SetActive(gift.clothes.has_value());
    gift.clothes ? ShowClothes(*gift.clothes) : ShowItems(gift.items);
}

void VipGiftsClaimGiftPopup::ShowItems(const std::vector<VipGiftItem>& items) {
    for (const VipGiftItem& item : items) {
        const Ref<VipGiftItemView> view = Utilities::AddChild(giftsParent, giftPrefab);
        view->Set(item);
        view->button->onClick.Connect(this, [this, view] { OnVipGiftItemPress(view); });
    }
}

void VipGiftsClaimGiftPopup::ShowClothes(const std::vector<std::string>& clothes) {
    // Starting from zero shows the empty group at once if no path is usable. With three paths, one
    // of them empty, the counter climbs to two and the clothes appear after the second sprite.
    SetClothLoadingCounter(0);
    for (const std::string& path : clothes) {
        if (path.empty()) continue;
        SetClothLoadingCounter(clothLoadingCounter + 1);
        WebCom::instance->SpriteRequest(downloads, path,
                                        [this](const SpritePtr& sprite) { OnClothSpriteRequestDone(sprite); },
                                        {.blankOnTimeout = true});
    }
}

void VipGiftsClaimGiftPopup::OnClothSpriteRequestDone(const SpritePtr& sprite) {
    SetClothLoadingCounter(clothLoadingCounter - 1);
    Utilities::AddChild(clothsParent->node, clothPrefab)->GetInChildren<Image>()->SetSprite(sprite);
}

// The clothes appear together, once the last has come.
void VipGiftsClaimGiftPopup::SetClothLoadingCounter(int count) {
    clothLoadingCounter = count;
    goLoading->SetActive(count > 0);
    clothsParent->SetAlpha(count > 0 ? 0 : 1);
}

// The next tap closes the tooltip, and that ends the selection.
void VipGiftsClaimGiftPopup::OnVipGiftItemPress(Ref<VipGiftItemView> view) {
    // An item without a header has nothing to tell, so it neither glows nor becomes the selection.
    if (view->item.TooltipHeader.empty()) return;
    tooltip->Show(view->node, TooltipViewData::Below(view->item.TooltipHeader, view->item.TooltipDescription));
    // Set after the tooltip is shown: if showing it hides one that is still open, ClearSelection
    // then works on the earlier item and not on this one.
    selectedItem = view;
    view->SetGlowActive(true);
}

void VipGiftsClaimGiftPopup::ClearSelection() {
    if (selectedItem) selectedItem->SetGlowActive(false);
    selectedItem = nullptr;
}

void VipGiftsClaimGiftPopup::OnClaimPress() {
    // The member is emptied before the call, so a second tap can't send the claim again. Without a
    // claim this calls an empty Action, and the button just closes the popup.
    std::exchange(onClaim, {})();
    Hide();
}

void VipGiftsClaimGiftPopup::Hide() {
    tooltip->Hide();
    popupController->Hide();
}

} // namespace velmora

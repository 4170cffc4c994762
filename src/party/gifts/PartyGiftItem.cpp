/*
 * Draws one gift in a row cell and passes its taps to the gifts panel. Populate sets the
 * visibility of each part both ways, on or off, because a cell may have shown another gift before.
 * The gift's lock state and whether she is the host together decide what appears.
 */
#include "party/gifts/PartyGiftItem.h"

#include "core/text/GameColors.h"
#include "core/views/ViewUtilities.h"
#include "party/gifts/PartyCenterPartyGiftsPanel.h"

namespace velmora {

REGISTER_COMPONENT(PartyGiftItem);

void PartyGiftItem::OnCreate() {
    goSendButton->onClick.Connect(this, &PartyGiftItem::OnSendGiftClick);
    btnPreview->onClick.Connect(this, &PartyGiftItem::OnPreviewGiftClick);
}

void PartyGiftItem::Populate(const PartyGiftData& data, PartyCenterPartyGiftsPanel* panel) {
    // The cell keeps its own copy, which the taps use later. They check the panel first, but
    // Populate itself calls IsHost on it and so needs one that is not null.
    giftData = data;
    giftsPanel = panel;

    itemThumbView->Load(giftData.thumbUrl);
    // Ids below 1 get no colour corner, and that includes the -1 that Parse sets when the entry
    // names no colour.
    if (giftData.colorId >= 1) {
        itemThumbView->ApplyItemColorCorner(GameColors::GetAt(GameColors::Category::Clothes, giftData.colorId));
    }
    if (giftData.fashionPoints != -1) itemThumbView->UpdateFashionPoints(giftData.fashionPoints);
    btnPreview->SetActive(giftData.CanBePreviewed());

    const bool isLocked = giftData.IsLocked();
    // The null material for an unlocked gift is needed to undo the grey left by a locked one.
    Utilities::ChangeMaterialTo(itemThumbView->node, isLocked ? Utilities::GrayScaleMaterial() : nullptr);
    goLockedParent->SetActive(isLocked);
    // Being bought wins over not being allowed: a gift that is both shows the sent mark and the
    // sender's name, and not the lock with its reason.
    imgSent->SetActive(giftData.isBought);
    imgLocked->SetActive(!giftData.isBought);
    goTxtSentBy->SetActive(isLocked && giftData.isBought);
    txtSenderName->SetText(giftData.buyerName);
    txtCantSend->SetActive(isLocked && !giftData.isBought);
    txtCantSend->SetText(giftData.cantBeOwnedDesc);

    goPriceParent->SetActive(!isLocked);
    // The kit's price shows the icon of every currency, dollars too, so that a dollar price reads as one.
    goPriceParent->Show(giftData.price);
    if (goCheckedItem) goCheckedItem->SetActive(!isLocked && giftData.isItemOwned);
    // A locked gift loses the button but keeps the strip, so a guest's rows stay equally high.
    // Only the host's cells drop the strip, matching the lower cellHeight that OpenGiftsPanel
    // sets.
    goSendButton->SetActive(!isLocked && !panel->IsHost());
    goSendRow->SetActive(!panel->IsHost());
}

void PartyGiftItem::OnSendGiftClick() {
    if (giftsPanel) giftsPanel->SendGift(giftData);
}

void PartyGiftItem::OnPreviewGiftClick() {
    if (giftsPanel) giftsPanel->PreviewGift(giftData);
}

} // namespace velmora

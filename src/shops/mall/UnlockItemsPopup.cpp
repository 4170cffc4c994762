/*
 * Sets up one popup for two questions, told apart by whether a collection name is given; either
 * unlock button raises onUnlock and leaves hiding to the listener, while a discard hides the popup
 * before onDiscard.
 */
#include "shops/mall/UnlockItemsPopup.h"

#include "core/text/Translation.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(UnlockItemsPopup);

void UnlockItemsPopup::OnCreate() {
    currencyUnlockButton->onClick.Connect(this, [this] { onUnlock(); });
    btnUnlockFree->onClick.Connect(this, [this] { onUnlock(); });
    btnDiscard->onClick.Connect(this, [this] {
        popupController->Hide();
        onDiscard();
    });
}

void UnlockItemsPopup::Show(const std::string& collectionName, Price price) {
    const bool isFree = price.amount == 0;
    currencyUnlockButton->Show(price);
    // Set after Show, so that the price has the last word on which button is active: an amount of
    // 0 leaves only the free one.
    currencyUnlockButton->SetActive(!isFree);
    btnUnlockFree->SetActive(isFree);

    if (collectionName.empty()) {
        Translation::SetTextByTag(txtTitleUnlockItemsPopup, "mall_unlock_next_level_items_popup_title");
        Translation::SetTextByTag(txtPopupUnlockInfo, "mall_unlock_next_level_items_popup_info");
    } else {
        const char* infoTag = isFree ? "mall_unlock_free_collection_popup_info" : "mall_unlock_collection_popup_info";
        Translation::SetTextByTag(txtTitleUnlockItemsPopup, "mall_unlock_collection_popup_title");
        // Escaped, so that markup characters in the name are shown as text.
        Translation::SetText(txtPopupUnlockInfo, Translate(infoTag, EscapeMarkup(collectionName)));
    }
    popupController->Show();
}

} // namespace velmora

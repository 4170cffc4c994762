#pragma once

#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

/// Asks whether to unlock a collection or the items of the next level: "Prefabs/Mall/UnlockItemsPopup".
class UnlockItemsPopup : public Component {
public:
    /// The items of the next level have no name.
    void Show(const std::string& collectionName, Price price);

    Signal<> onUnlock;
    Signal<> onDiscard;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;

    PIECE(Label, txtTitleUnlockItemsPopup);
    PIECE(Label, txtPopupUnlockInfo);
    PIECE(PriceButton, currencyUnlockButton);
    PIECE(Button, btnUnlockFree);
    PIECE(Button, btnDiscard);
};

} // namespace velmora

#pragma once

#include "home/boyfriend/popups/ActionInfoRow.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Explains the gift score, and the two actions that raise it.
class GiftInfo : public Component {
public:
    void SetBoyfriendInfo(const BoyfriendActionMap& actions);
    void Show() { popupController->Show(); }

private:
    PIECE(PopupController, popupController);
    PIECE(ActionInfoRow, firstAction);
    PIECE(ActionInfoRow, secondAction);
    PROPERTY(SpritePtr, spriteKissLips, {});
    PROPERTY(SpritePtr, spriteKissBag, {});
};

} // namespace velmora

/*
 * Couples two action rows and a happiness meter in one popup. Filling and opening are separate
 * calls, so the popup shows whatever the last SetBoyfriendInfo left.
 */
#pragma once

#include "home/boyfriend/popups/ActionInfoRow.h"
#include "home/boyfriend/views/BoyfriendMeter.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Explains his happiness, and the two actions that raise it.
class HappinessInfo : public Component {
public:
    // Can be called again at each change of his record, since it overwrites the icons, texts and
    // meter.
    void SetBoyfriendInfo(const BoyfriendData& boyfriend, const BoyfriendActionMap& actions);
    void Show() { popupController->Show(); }

private:
    void SetDescriptions(EngagementStatus status);

    PIECE(PopupController, popupController);
    PIECE(ActionInfoRow, firstAction);
    PIECE(ActionInfoRow, secondAction);
    PIECE(BoyfriendMeter, meter);
    PIECE(Label, txtMaintainHappinessInfo);
    PIECE(Label, txtHappinessMeterInfo);
    // Which of the two kiss pictures is used depends on IsKissShownAsBag.
    PROPERTY(SpritePtr, spriteKissLips, {});
    PROPERTY(SpritePtr, spriteKissBag, {});
    PROPERTY(SpritePtr, spriteCall, {});
    PROPERTY(SpritePtr, spriteDate, {});
};

} // namespace velmora

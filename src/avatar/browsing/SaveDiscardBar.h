#pragma once

#include "core/state/records/Price.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The buttons that end a change. With a bill, the save button offers to unlock: "Prefabs/Browsing/SaveDiscardBar".
class SaveDiscardBar : public Component {
public:
    void SetShown(bool show) { saveDiscardTweenPosition->Play(show); }
    /// What unlocking takes, with diamonds for the emeralds that the player lacks.
    void ShowBill(const Price& price);
    void HideBill() { ToggleBill(false); }

    PIECE(Button, goBtnSaveAppearance);
    PIECE(Button, btnDiscard);

private:
    void ToggleBill(bool show);

    PIECE(BetweenPosition, saveDiscardTweenPosition);
    PIECE(Node, imgSaveBackground);
    PIECE(Label, txtEmeraldPrice);
    PIECE(Label, diamondsPrice);
    PIECE(Node, unlockedIcon);
    PIECE(Node, checkIcon);
};

} // namespace velmora

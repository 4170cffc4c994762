#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Offers to open the collection `StaticData.shopSelectedId` for diamonds, ahead of its free date.
class EarlyUnlockPopup : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Mall/ConsumeWithPricePopup";
    static constexpr int ConsumedDiamonds = 20;

    PIECE(PopupController, popupController);
    /// The opener writes here how long it is until the collection opens for free.
    PIECE(Label, txtUnlockTimer);
    Action onUnlockRequestDone;

private:
    void OnCreate() override;
    void OnUnlockButtonClicked();
    void OnUnlockRequestDone(const Json& answer);

    PIECE(Button, btnUnlock);
    PIECE(Label, txtPrice);
    TapGuard isButtonClicked;
};

} // namespace velmora

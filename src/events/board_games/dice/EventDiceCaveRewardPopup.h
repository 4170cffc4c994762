#pragma once

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// What a throw in a cave won: an item, or dollars or emeralds, which fly to the header as the popup closes.
class EventDiceCaveRewardPopup : public Component {
public:
    /// `callback` runs once, when the popup hides.
    void Show(const Json& rewardData, Action callback);

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void ShowItem(const Json& item);
    void ShowCurrency(const Json& reward);
    void OnHide();

    PIECE(EventItemThumbView, thumbView);
    PIECE(Node, currencyRewardContainer);
    PIECE(Node, dollar);
    PIECE(Node, emerald);
    PIECE(Label, currencyValue);
    PIECE(Button, btnOk);
    std::string typeOfTheReward;
    int amountOfTheReward = 0;
    Action onOkClickedEvent;
};

} // namespace velmora

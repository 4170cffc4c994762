#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The guide's sum of what a feature pays, with one OK that counts once.
class TutorialRecapPopup : public Component {
public:
    void Show(Action onOkAction);
    /// The first after `Show` runs the action and hides the dialog; later ones do nothing.
    void OnOkClick();
    void Hide() { OnOkClick(); }

    PIECE(PopupController, popupController);
    bool isButtonClicked = false;

private:
    void OnCreate() override;

    PIECE(Button, btnOk);
    Action onOkClickAction;
};

} // namespace velmora

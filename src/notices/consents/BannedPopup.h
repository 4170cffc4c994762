#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Tells a banned player why, and how to reach support.
class BannedPopup : public Component {
public:
    /// The one popup, made when there is none.
    static Ref<BannedPopup> Instance();

    /// While it shows, another call only replaces the message and the action.
    void Show(const std::string& message, Action onClosed);

private:
    void OnCreate() override;
    void Hide();
    void OnPressContactUs();

    static inline Ref<BannedPopup> instance;

    PIECE(PopupController, popupController);
    PIECE(Label, txtMessage);
    PIECE(Button, btnContactUs);
    PIECE(Button, btnClose);
    Action onHide;
    bool isShown = false;
};

} // namespace velmora

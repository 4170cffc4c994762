#pragma once

#include <string>
#include <vector>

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
    /// In the language that is loaded or loading, else in the one last chosen, else in the first.
    void ShowWords();

    static inline Ref<BannedPopup> instance;

    PIECE(PopupController, popupController);
    PIECE(Label, txtMessage);
    PIECE(Button, btnContactUs);
    PIECE(Button, btnClose);
    PIECE(Label, txtTitle);
    PIECE(Label, txtContactUs);
    PROPERTY(std::vector<std::string>, languages, {});
    PROPERTY(std::vector<std::string>, titles, {});
    PROPERTY(std::vector<std::string>, contactUsTexts, {});
    Action onHide;
    bool isShown = false;
};

} // namespace velmora

#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Tells what the player is waiting for, and keeps her from tapping meanwhile.
class LoadingPopupController : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LoadingPopup";

    void Show(const std::string& title, bool showLoadingCircle = true);
    void Hide() { popupController->Hide(); }

    PIECE(PopupController, popupController);

private:
    PIECE(Node, goLoadingCircle);
    PIECE(Label, txtTitle);
};

} // namespace velmora

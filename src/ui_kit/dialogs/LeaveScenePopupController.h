#pragma once

#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

/// Asks whether to stay in a scene that has unsaved changes. To agree is to stay.
class LeaveScenePopupController : public ConfirmationPopupController {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaveScenePopup";

    /// `leaveCallback` gets `sceneToLeave` and `isAsync`. Other `buttonTypes` keep the template's words.
    void Show(const std::string& question, Action stayCallback, Callback<std::string, bool> leaveCallback,
              const std::string& sceneToLeave, std::string_view buttonTypes = "Stay/Leave", bool isAsync = true);
    void OnClickStay() { OnClickOk(); }
    void OnClickLeave() { OnClickCancel(); }
};

} // namespace velmora

#pragma once

#include "ui_kit/dialogs/QuestionDialog.h"

namespace velmora {

/// Asks whether to stay in a scene that has unsaved changes.
class LeaveScenePopupController : public QuestionDialog {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaveScenePopup";

    /// `leaveCallback` gets `scene` and `async`. Other `buttonTypes` keep the template's words.
    void Show(const std::string& question, Action stayCallback, Callback<std::string, bool> leaveCallback,
              const std::string& scene, std::string_view buttonTypes = "Stay/Leave", bool async = true);
    void OnClickStay() { Answer(onStay); }
    void OnClickLeave() { Answer(onLeave); }

private:
    void OnCreate() override;

    PIECE(Button, btnStay);
    PIECE(Button, btnLeave);
    Action onStay;
    Action onLeave;
};

} // namespace velmora

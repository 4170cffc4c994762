#include "ui_kit/dialogs/LeaveScenePopupController.h"

namespace velmora {

REGISTER_COMPONENT(LeaveScenePopupController);

void LeaveScenePopupController::OnCreate() {
    btnStay->onClick.Connect(this, &LeaveScenePopupController::OnClickStay);
    btnLeave->onClick.Connect(this, &LeaveScenePopupController::OnClickLeave);
}

void LeaveScenePopupController::Show(const std::string& question, Action stayCallback,
                                     Callback<std::string, bool> leaveCallback, const std::string& scene,
                                     std::string_view buttonTypes, bool async) {
    if (buttonTypes == "Stay/Leave") NameButtons("global_stay", "global_leave");
    onStay = std::move(stayCallback);
    onLeave = {this, [leaveCallback, scene, async] { leaveCallback(scene, async); }};
    Ask(question);
}

} // namespace velmora

/*
 * Turns the two-way confirmation into a choice to stay or leave, with leaving as the declining
 * answer.
 */
#include "ui_kit/dialogs/LeaveScenePopupController.h"

namespace velmora {
namespace {

constexpr float kContentDelay = 0.28f;

} // namespace

REGISTER_COMPONENT(LeaveScenePopupController);

void LeaveScenePopupController::Show(const std::string& question, Action stayCallback,
                                     Callback<std::string, bool> leaveCallback, const std::string& sceneToLeave,
                                     std::string_view buttonTypes, bool isAsync) {
    if (buttonTypes == "Stay/Leave") NameButtons("global_stay", "global_leave");
    // Captured by value: the caller's scene name may be gone by the time a button is tapped.
    const Action leave{this, [=] { leaveCallback(sceneToLeave, isAsync); }};
    ConfirmationPopupController::Show(question, std::move(stayCallback), leave, "");
    // Replayed after the base has shown the popup.
    popupController->contentAlphaTween->Replay(true, kContentDelay);
}

} // namespace velmora

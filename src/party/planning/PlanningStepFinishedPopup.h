#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Tells her that a planning step is done. Okay runs the close action once; Next, shown only when there is a next
/// action, runs that once. Each `Show` replaces both.
class PlanningStepFinishedPopup : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/PartyPlanning/StepFinishedPopup";

    void Show(const std::string& text, Action onPopupCloseAction, Action onPopupNextAction);
    void OnPartyPlanStepFinishPopupOkay();
    void OnPartyPlanStepFinishPopupNext();

    PIECE(Label, txtPopupPlanStepFinish);
    /// The Next button's node.
    PIECE(Node, goPopupPartyPlanStepNextButton);
    PIECE(PopupController, popupController);

private:
    void OnCreate() override;

    PIECE(Button, btnOkay);
    PIECE(Button, btnNext);
    Action partyPlanStepFinishPopupCloseAction;
    Action partyPlanStepFinishPopupNextAction;
};

} // namespace velmora

#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// His proposal, and the congratulation that follows a yes: "Prefabs/Home/EngagementPopup".
class EngagementController : public Component {
public:
    void Show();

    /// She has said yes, or nothing yet.
    Action OnEngagementClosed;
    /// She has said no.
    Action OnEngagementCanceled;

private:
    void OnCreate() override;
    void OnPressProposalYes();
    void OnEngageBoyfriendRequestDone(const Json& answer);
    void OnPressProposalNo();
    void OnPressClose();

    PIECE(PopupController, popupController);
    PIECE(Node, proposalPopup);
    PIECE(Label, txtProposalMessage);
    PIECE(Button, btnYes);
    PIECE(Button, btnNo);
    PIECE(Node, engagementPopup);
    PIECE(Label, txtCongratulationMessage);
    PIECE(Button, btnOk);
    TapGuard isAnswering;
};

} // namespace velmora

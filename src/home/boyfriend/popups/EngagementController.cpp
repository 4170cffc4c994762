#include "home/boyfriend/popups/EngagementController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(EngagementController);

void EngagementController::OnCreate() {
    btnYes->onClick.Connect(this, &EngagementController::OnPressProposalYes);
    btnNo->onClick.Connect(this, &EngagementController::OnPressProposalNo);
    btnOk->onClick.Connect(this, &EngagementController::OnPressClose);
    popupController->btnClose->onClick.Connect(this, &EngagementController::OnPressClose);
}

// The proposal names her as she is called now, which a rename since his last proposal may have changed.
void EngagementController::Show() {
    Translation::SetText(txtProposalMessage,
                         Translate("boyfriend_proposal_message", EscapeMarkup(PlayerData.lady_name)));
    popupController->Show();
}

void EngagementController::OnPressProposalYes() {
    // A second yes before the answer would be refused by a server that has engaged them already.
    if (isAnswering) return;
    WebCom::instance->Request(this, "boyfriend/engage", {}, &EngagementController::OnEngageBoyfriendRequestDone,
                              {.holding = isAnswering});
}

void EngagementController::OnEngageBoyfriendRequestDone(const Json& answer) {
    if (!IsAccepted(answer)) {
        OnPressClose();
        return ShowMessage(answer);
    }
    PlayerData.engagementStatus = EngagementStatus::IsEngaged;
    PlayerData.isEngaged = true;
    txtCongratulationMessage->SetText(answer["message"].Text());
    proposalPopup->SetActive(false);
    engagementPopup->SetActive(true);
}

void EngagementController::OnPressProposalNo() {
    if (!isAnswering) popupController->Hide(OnEngagementCanceled);
}

void EngagementController::OnPressClose() {
    if (isAnswering) return;
    OnEngagementClosed();
    popupController->Hide();
}

} // namespace velmora

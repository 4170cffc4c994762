#include "party/running/PartyCenterPartyController.h"

#include "core/text/Utilities.h"
#include "party/center/PartyCenterController.h"

namespace velmora {

REGISTER_COMPONENT(PartyCenterPartyController);

void PartyCenterPartyController::OnCreate() {
    btnBack->onClick.Connect(this, &PartyCenterPartyController::OnBackClick);
}

void PartyCenterPartyController::OnDisable() {
    goLoading->SetActive(false);
}

PartyCenterController& PartyCenterPartyController::Main() const {
    return *PartyCenterController::instance;
}

// Opening

void PartyCenterPartyController::LoadParty(const PartyRef& partyData) {
    currentParty = partyData;
    SetActive(true);
    partyViewController->PrepareScene();
    partyViewController->SetEditContainersActive(false);
    partyViewController->GetBakedPartyImage();
    txtPartyTimeLeft->SetText(Utilities::HoursFormat(currentParty->partyTimeLeft));
}

void PartyCenterPartyController::LoadPartyPlanningDecorating() {
    isPartyDecorationStep = true;
    SetActive(true);
    txtPartyTimeLeft->SetText("00:00:00");
    isInEditMode = true;
    partyViewController->SetBakedImageActive(false);
    partyViewController->SetEditContainersActive(true);
    partyViewController->GetPartyPlanningRoomDecoration();
    goLoading->SetActive(true);
}

// Back, close and clear

void PartyCenterPartyController::OnBackClick() {
    if (isPartyDecorationStep) {
        isPartyDecorationStep = false;
        isInEditMode = false;
        partyViewController->ClearPartyEdit();
        SetActive(false);
        Main().ReopenPlanning();
        return;
    }
    CloseParty();
}

void PartyCenterPartyController::CloseParty() {
    ClearParty();
    SetActive(false);
    Main().FinishClosingParty(currentParty);
}

void PartyCenterPartyController::ClearParty() {
    isPartyDecorationStep = false;
    partyViewController->DestroyBakedImageTexture();
    partyViewController->SetBakedImageActive(false);
    partyViewController->ClearPartyEdit();
    partyGuestsList.clear();
}

} // namespace velmora

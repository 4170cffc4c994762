/*
 * Drives a two-page popup: the page buttons are connected once at creation, and ShowFrontPage
 * keeps exactly one page active at a time. The start button is only shown or hidden here; it is
 * public, and no click handler is connected to it in this class.
 */
#include "events/prize_games/fashion_machine/board/FashionMachineStartGameWindowController.h"

namespace velmora {

REGISTER_COMPONENT(FashionMachineStartGameWindowController);

void FashionMachineStartGameWindowController::OnCreate() {
    closeButton->onClick.Connect(this, &FashionMachineStartGameWindowController::Hide);
    btnAdditionalInfo->onClick.Connect(this, &FashionMachineStartGameWindowController::OnClickAdditionalInfoButton);
    btnCloseAdditionalInfo->onClick.Connect(this,
                                            &FashionMachineStartGameWindowController::OnClickCloseAdditionalInfoButton);
}

void FashionMachineStartGameWindowController::Open(bool showStartGameButton) {
    // Hide leaves the pages as they stand, so each opening puts the front page back before the
    // popup shows.
    ShowFrontPage(true);
    startButton->SetActive(showStartGameButton);
    popupController->Show();
}

void FashionMachineStartGameWindowController::ShowFrontPage(bool isFront) {
    // The close button belongs to the front page: from the back page the player returns first.
    closeButton->SetActive(isFront);
    frontPage->SetActive(isFront);
    backPage->SetActive(!isFront);
}

void FashionMachineStartGameWindowController::OnClickAdditionalInfoButton() {
    ShowFrontPage(false);
}

void FashionMachineStartGameWindowController::OnClickCloseAdditionalInfoButton() {
    ShowFrontPage(true);
}

void FashionMachineStartGameWindowController::Hide() {
    popupController->Hide();
}

} // namespace velmora

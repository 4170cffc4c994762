/*
 * Lets the player give dollars, emeralds and diamonds to the club in one deposit. Any change in
 * one of the three inputs runs UpdateDepositButton, which redraws all three given amounts and
 * decides whether the button can be pressed. The club's own totals are drawn by Refresh alone,
 * from the hub's record, so BindData must come before Open.
 */
#include "guilds/treasury/DonationsController.h"

#include "core/net/WebCom.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(DonationsController);

void DonationsController::OnCreate() {
    for (InputNumberPanelView* input : {dollarsInput.Get(), emeraldsInput.Get(), diamondsInput.Get()})
        input->onChanged.Connect(this, &DonationsController::UpdateDepositButton);
    btnDeposit->onClick.Connect(this, &DonationsController::OnClickDeposit);
}

void DonationsController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
}

void DonationsController::Open() {
    Refresh();
    popupController->Show();
}

void DonationsController::Refresh() {
    // Before BindData there is no club to read, so the labels and the button stay as they are.
    if (!guildsController) return;
    const GuildData& club = guildsController->guildData;
    txtDollars->SetText(Utilities::FormatNumbers(club.dollarsAmount, true, false));
    txtEmeralds->SetText(Utilities::FormatNumbers(club.emeraldsAmount, true, false));
    txtDiamonds->SetText(Utilities::FormatNumbers(club.diamondsAmount, true, false));
    UpdateDepositButton();
}

void DonationsController::UpdateDepositButton() {
    txtGiveDollars->SetText(Utilities::FormatNumbers(dollarsInput->Value(), true, false));
    txtGiveEmeralds->SetText(Utilities::FormatNumbers(emeraldsInput->Value(), true, false));
    txtGiveDiamonds->SetText(Utilities::FormatNumbers(diamondsInput->Value(), true, false));
    // One amount above 0 is enough; the other two may stay at 0.
    btnDeposit->SetInteractable(dollarsInput->Value() > 0 || emeraldsInput->Value() > 0 || diamondsInput->Value() > 0);
}

void DonationsController::OnClickDeposit() {
    if (isButtonClicked) return;
    // The same condition as for the button, tested again so that an empty deposit is not sent
    // whatever state the button is in.
    if (dollarsInput->Value() == 0 && emeraldsInput->Value() == 0 && diamondsInput->Value() == 0) return;
    // The three amounts travel together, zeros included, and the diamonds go under the key
    // "credits". The guard tested above is passed with the request.
    WebCom::instance->Request(this, "guilds/deposit",
                              {{"dollars", dollarsInput->GetAmount()},
                               {"emeralds", emeraldsInput->GetAmount()},
                               {"credits", diamondsInput->GetAmount()}},
                              &DonationsController::OnDeposited, {.holding = isButtonClicked});
}

void DonationsController::OnDeposited(const Json& answer) {
    // Only an accepted deposit updates the player's resources and clears the inputs; after a
    // refusal the amounts stay for another try. The answer's message is passed on in both cases.
    if (IsAccepted(answer)) {
        GUIManager::instance->UpdatePlayerResources();
        for (InputNumberPanelView* input : {dollarsInput.Get(), emeraldsInput.Get(), diamondsInput.Get()})
            input->SetAmount("0");
    }
    NotifyMessage(answer);
}

} // namespace velmora

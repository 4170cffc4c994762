/*
 * Shows the apartment's rent, collects it and explains it in a dialog. Figures come with the
 * apartment's information, from a request of its own or from the answer to a collect, and each
 * time ReadFigures stores them with their time of arrival. Buttons, dialog and countdowns are all
 * drawn from that stored state, so it must be read before they are updated. A countdown that ends
 * asks for new figures, whose arrival starts the countdowns afresh.
 */
#include "home/apartment/income/ApartmentIncome.h"

#include <fmt/format.h>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/talents/TalentViewController.h"

namespace velmora {

namespace {

std::string PerHour(const std::string& amount) {
    return amount + "/" + Translate("global_time_hours_short");
}

/// The introduction to the apartment waits for these marks. The server may count it as seen before its end, so its
/// own run decides, and not the first visit's flag.
void MarkForTutorial(bool& mark) {
    if (!TutorialData.isApartmentFirstVisited || Ports::tutorial->IsAt(TutorialMainStep::ApartmentCollectIncome))
        mark = true;
}

} // namespace

REGISTER_COMPONENT(ApartmentIncome);

void ApartmentIncome::OnCreate() {
    btnCollectIncome->onClick.Connect(this, &ApartmentIncome::OnClickCollectIncomeButton);
    btnOpenIncomePopup->onClick.Connect(this, &ApartmentIncome::OnClickOpenIncomePopup);
    btnCloseIncomePopup->onClick.Connect(this, &ApartmentIncome::OnClickCloseIncomePopup);
    rectNextLevelInfo->onClick.Connect(this, &ApartmentIncome::OpenNextLevelTooltip);
    rectGenerateInfo->onClick.Connect(this, &ApartmentIncome::OpenGenerateTooltip);
    // A changed talent makes the component fetch its figures again rather than work them out here.
    TalentViewController::onInteriorTalentChanged.Connect(this, &ApartmentIncome::GetIncomeInfo);
}

void ApartmentIncome::Populate(const Json& answer) {
    ReadFigures(answer);
    // Here any amount above 0 can be collected, whereas after a later refresh the button waits for
    // the maximum.
    ShowButtons(income.CurrentIncome > 0);
}

void ApartmentIncome::ReadFigures(const Json& answer) {
    income.ParseIncomeInfo(answer);
    // CountDown subtracts the time since this moment, so it has to be renewed with every set of
    // figures.
    readAt = SecondsSinceStart();
}

void ApartmentIncome::GetIncomeInfo() {
    WebCom::instance->Request(this, "apartment/get/info", {}, &ApartmentIncome::OnIncomeInfoDone);
}

void ApartmentIncome::OnIncomeInfoDone(const Json& answer) {
    // An answer that is no object leaves the last figures and buttons as they are.
    if (!answer.IsObject()) return;
    ReadFigures(answer);
    ShowButtons(income.IsAtMaximum());
    UpdateIncomePopup();
}

void ApartmentIncome::ShowButtons(bool canCollect) {
    // Exactly one of the two buttons is active: collect, or open the dialog.
    btnCollectIncome->SetActive(canCollect);
    btnOpenIncomePopup->SetActive(!canCollect);
    txtApartmentIncomeAmount->SetText(Utilities::FormatNumbers(income.CurrentIncome));
    goCollectApartmentIncomeButtonNotification->SetActive(income.IsAtMaximum());
    pulseCollectApartmentIncomeButtonEffect->SetPulsing(canCollect);
}

void ApartmentIncome::OnClickCollectIncomeButton() {
    if (isCollectRentClicked) return;
    WebCom::instance->Request(this, "apartment/collect/rent", {{"lady_id", PlayerData.lady_id}},
                              &ApartmentIncome::ApartmentCollectIncomeDone, {.holding = isCollectRentClicked});
}

void ApartmentIncome::ApartmentCollectIncomeDone(const Json& answer) {
    // Set before the check for a refusal, so a refused collect sets this mark too, but not the one
    // for collected income.
    MarkForTutorial(TutorialData.isApartmentIncomePopupBtnActive);
    // A refused collect keeps its button, so that she can try again: hidden, it would leave the rent out of reach
    // until the figures come again.
    if (ShowRefusal(answer)) return;
    MarkForTutorial(TutorialData.isApartmentIncomeCollected);
    PlayerData.haveMaxIncome = false;

    const Action updateHeader{Forever(), [] { GUIManager::instance->UpdatePlayerResources(); }};
    // The animation needs the amount just collected, so it must start before ReadFigures replaces
    // income with the new figures.
    const bool isFlying = RewardAnimations::Instance->IncreaseDollarsAnimation(
        btnCollectIncome->node->WorldPosition(), income.CurrentIncome, LerpType::Lerp, updateHeader);
    // Without an animation nothing would run the action later, so the header is updated at once.
    if (!isFlying) updateHeader();
    ReadFigures(answer);
    ShowButtons(false);
}

void ApartmentIncome::OnClickOpenIncomePopup() {
    // Filled before it is shown, from the stored figures and without a request.
    UpdateIncomePopup();
    popupApartmentIncome->Show();
    MarkForTutorial(TutorialData.isApartmentIncomePopupOpened);
}

void ApartmentIncome::OnClickCloseIncomePopup() {
    popupApartmentIncome->Hide();
    MarkForTutorial(TutorialData.isApartmentIncomePopupClosed);
}

void ApartmentIncome::UpdateIncomePopup() {
    const std::string hourly = Utilities::FormatNumbers(income.CurrentHourlyIncome);
    Translation::SetText(txtCurrentIncomePerHour, PerHour(hourly));
    txtGetIncome->SetText(hourly);
    incomeBar->SetValue(income.Progress());
    for (Node* note : {goMaxIncomeLabel, goMaxReachedLabel, goTxtCollectDollarsInfo})
        note->SetActive(income.IsAtMaximum());
    CountDown(*txtTimeUntilMaxIncome, *goTxtMaxTimer, income.timeLeftToMaxIncome);
    // At the maximum the hourly countdown gets 0, which hides its row and stops its timer.
    CountDown(*txtTimeUntilHourIncome, *goTxtHourTimer, income.IsAtMaximum() ? 0 : income.timeLeftToHourIncome);
}

// It goes on after the dialog is closed, so that the button to collect appears on time.
void ApartmentIncome::CountDown(Timer& timer, Node& row, int seconds) {
    row.SetActive(seconds > 0);
    // The timer must be stopped as well as hidden, or an earlier countdown could still end and ask
    // for figures.
    if (seconds <= 0) return timer.StopCountdown();
    // The figures may be old when the dialog opens: 3600 seconds left, read 600 seconds ago, start
    // the timer at 3000. If more time has passed than was left, it starts at 0 instead of a
    // negative number.
    const int passed = static_cast<int>(SecondsSinceStart() - readAt);
    timer.StartCountdown(std::max(0, seconds - passed), this, {this, &ApartmentIncome::GetIncomeInfo});
}

void ApartmentIncome::OpenNextLevelTooltip() {
    tooltipIncomePopup->Show(rectNextLevelInfo->node,
                             {.heading = Translate("apartment_next_level_income"),
                              .description = PerHour("+ $" + Utilities::FormatNumbers(income.NextIncome)),
                              // Above, it would hide the dialog's title.
                              .direction = TooltipDirection::Bottom});
}

void ApartmentIncome::OpenGenerateTooltip() {
    tooltipIncomePopup->Show(rectGenerateInfo->node, {.description = Translate("apartment_max_income_reached_info")});
}

} // namespace velmora

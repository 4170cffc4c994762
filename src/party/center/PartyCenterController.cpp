/*
 * Runs the party center scene. One request brings all the lists, and its answer replaces the old
 * ones, redraws the best party and the pins, and then opens the party or planning that was asked
 * for through PartyHandOver. The organize button's pin and its click both put the same State() to
 * PartyCenterRules. A party left through one of its links is remembered on leaving and reopened
 * after the first answer of the next visit, if she came by Back.
 */
#include "party/center/PartyCenterController.h"

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PartyHandOver.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/Layout.h"
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"
#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "party/center/lists/PartyCenterPartiesPanel.h"
#include "party/gifts/PartyCenterPartyGiftsPanel.h"
#include "party/planning/PartyPlanningController.h"
#include "party/planning/PartyPlanningHirePlanner.h"
#include "party/planning/PlanningStepFinishedPopup.h"
#include "party/running/PartyCenterPartyController.h"
#include "shell/GUIManager.h"
#include "shell/panels/ShellDialogs.h"
#include "ui_kit/dialogs/PhotoPopup.h"

namespace velmora {
namespace {

using PartyType = PartyData::PartyType;

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values, which the bytes of accented UTF-8 letters are wherever char is signed.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

REGISTER_COMPONENT(PartyCenterController);

void PartyCenterController::OnCreate() {
    // The first controller created keeps the place, and OnDetach empties it only for that same
    // one.
    if (!instance) instance = this;
    units = {Lowered(Translate("global_time_days_short")), Lowered(Translate("global_time_hours_short")),
             Lowered(Translate("global_time_minutes_short"))};
    btnOrganizeParty->onClick.Connect(this, &PartyCenterController::OnOrganizePartyClick);
    btnParties->onClick.Connect(this, &PartyCenterController::OnPartiesClick);
    btnPartyOfTheMonth->onClick.Connect(this, &PartyCenterController::OnPartyOfTheMonthClick);
    btnPartyOfTheMonthName->onClick.Connect(this, &PartyCenterController::OnPartyOfTheMonthNameClick);
    btnCantStartPlanningOk->onClick.Connect(this, [this] { popupCantStartPlanning->Hide(); });
    // Each tick is written back to the field, so State() sees the time that is left now and not
    // the number of the last answer.
    txtOrganizePinTimer->onTick.Connect(this, [this](int seconds) {
        activePlanningTimeLeft = seconds;
        Translation::SetText(txtOrganizePinTimer->TextComponent(), GetFormattedRemainingTime(seconds));
    });
    GUIManager::instance->onLeavingScene.Connect(this, &PartyCenterController::RememberOpenParty);
    GUIManager::instance->onBackInScene = {this, &PartyCenterController::OnBackInScene};
}

namespace {

// A panel that is already hiding does not count, so a second Back during the hiding goes to the
// layer behind it. The null test is for the gallery and contest panels, which are optional pieces
// of the scene.
bool IsShown(const PanelController* panel) {
    return panel && panel->node->IsActiveInTree() && panel->isPanelOpened && !panel->isHidingInProgress;
}

} // namespace

// The step-finished popup stands over the scene, in the shell's layer for what outlasts a scene.
PopupController* PartyCenterController::TopDialog() const {
    PopupController* finished =
        planStepFinishedPopup ? PopupController::TopShownWithin(*planStepFinishedPopup->node) : nullptr;
    return finished ? finished : PopupController::TopShownWithin(*node);
}

// Back does what the back or close button in front of her does: the dialog on top closes, then a panel over the party
// or the lists, then the planning window, and an open party takes its own step back. Only over the hall itself does
// Back leave the scene.
void PartyCenterController::OnBackInScene(bool* isTaken) {
    *isTaken = true;
    // The order runs from front to back, and each branch returns with `isTaken` still true. It
    // turns false only when nothing stood over the hall.
    if (PopupController* dialog = TopDialog()) return dialog->CloseForBack();
    if (IsShown(photoContestPanel.Get())) return photoContestPanel->ClosePanel();
    if (IsShown(partyGalleryPanel.Get())) return partyGalleryPanel->OnBackClick();
    if (IsShown(partyController->giftsPanel.Get())) return partyController->giftsPanel->OnBackClick();
    if (partyPlanningController->node->IsActiveInTree()) return partyPlanningController->Close();
    if (partyController->node->IsActiveInTree()) return partyController->OnBackClick();
    *isTaken = false;
}

// A party's own links lead to other scenes (the box that she found there, a store): Back from them is back in the
// party, not in the hall around it, which is what the party center would show as a new scene.
void PartyCenterController::RememberOpenParty(const std::string& nextScene) {
    const bool isPartyOpen =
        partyController && partyController->node->IsActiveInTree() && partyController->currentParty;
    // With no party open the name is emptied, which also wipes what an earlier visit left there.
    PartyHandOver.reopenPartyFrom = isPartyOpen ? nextScene : std::string();
    // The party center goes on the back stack after this: Back from the next scene takes it off again.
    PartyHandOver.reopenPartyDepth = StaticData.scenesTimeline.size();
    // Copied by value, so the memory does not depend on the records of the scene she is leaving.
    if (isPartyOpen) PartyHandOver.reopenPartyData = *partyController->currentParty;
}

// From that scene, and by Back: a way forward from it (the city's party center) has put more scenes on the stack.
bool PartyCenterController::IsBackFromOpenParty() {
    // The exchange empties the name whatever the result, so one leaving can reopen the party once
    // at most. As for the depth: if she left with 2 scenes on the stack, the party center became
    // the third, and Back takes it off, which gives 2 again. A way forward leaves more than 2, and
    // the party stays closed.
    const std::string from = std::exchange(PartyHandOver.reopenPartyFrom, {});
    return !from.empty() && from == GUIManager::instance->previousScene &&
           StaticData.scenesTimeline.size() == PartyHandOver.reopenPartyDepth;
}

// A controller that never held `instance` must not empty it for the one that does.
void PartyCenterController::OnDetach() {
    if (instance == this) instance = {};
}

void PartyCenterController::OnStarted() {
    isFirstOpen = true;
    // Asked now and kept in a field, because the party can only be opened once the answer has
    // come.
    isBackFromOpenParty = IsBackFromOpenParty();
    GetPartyCenterData();
    GUIManager::instance->splashScreen->SnapTo(true);
    GUIManager::instance->SetPerformance(Performance::High, 0);
    if (TutorialData.IsUnlocked("PartyCenter") && !PlayerData.isPartyCenterFirstVisited)
        PlayerData.isPartyCenterFirstVisited = Utilities::SetVisitedLocation("isPartyCenterFirstVisited", true);
}

// The main data

void PartyCenterController::GetPartyCenterData(RequestSettings settings) {
    WebCom::instance->Request(this, "partycenter/get/main/data", {}, &PartyCenterController::OnPartyCenterDataReceived,
                              std::move(settings));
}

void PartyCenterController::OnPartyCenterDataReceived(const Json& answer) {
    // Only the first answer of a visit reveals the scene; a later reload leaves her scroll
    // position alone.
    if (isFirstOpen) RevealScene();
    // Both fields are optional in the answer, and a missing one keeps its earlier value.
    if (answer.Has("agentTimeLeft")) activePlanningTimeLeft = answer.TryGetInt("agentTimeLeft");
    if (answer.Has("weddings_enabled")) enabledWeddings = Lowered(answer["weddings_enabled"].Text()) == "true";

    // This has to come before PopulatePartiesPins: the same pass that reads the lists also sets
    // the flags in `ownParties` from which the pin is chosen.
    PartyCenterLists lists = PartyCenterReaders::ReadLists(answer, ownParties);
    ladyParties = std::move(lists.ladyParties);
    partyInvitations = std::move(lists.partyInvitations);
    ranking = std::move(lists.ranking);
    bestParties = std::move(lists.bestParties);
    allParties = std::move(lists.allParties);

    ShowBestParty();
    PopulatePartiesPins();
    // An open panel still shows the records of the previous answer, so it is told to draw its tab
    // again.
    if (partiesPanel->isPanelOpened) {
        partiesPanel->isUpdatingPartiesData = false;
        partiesPanel->ReloadSelectedTab();
    }
    // One thing opens at most: a party handed over by another scene comes before the one she left
    // open, and that before the planning. Each request is cleared as it is read, so the next
    // reload does not open it again.
    if (std::exchange(PartyHandOver.openPartyOnLoad, false)) {
        // Dropped here, or the next answer would open the remembered party over this one.
        isBackFromOpenParty = false;
        // The running party gets a record of its own, so changes to it do not reach the hand-over
        // data.
        OpenRunningParty(std::make_shared<PartyData>(PartyHandOver.partyOnLoadData));
    } else if (std::exchange(isBackFromOpenParty, false)) {
        OpenRunningParty(std::make_shared<PartyData>(PartyHandOver.reopenPartyData));
    } else if (std::exchange(PartyHandOver.openPlanningOnLoad, false)) {
        OnOrganizePartyClick();
    }
}

void PartyCenterController::RevealScene() {
    isFirstOpen = false;
    GUIManager::instance->TransitionToThisScene();
    sceneScroller->SetHorizontalNormalizedPosition(0);
    if (sceneScrollArrow) sceneScrollArrow->SetActive(true);
}

// The best party of the month

void PartyCenterController::ShowBestParty() {
    // Both nodes are set on every answer, since a reload can bring a best party or take it away.
    goBestParty->SetActive(!bestParties.empty());
    goNoBestParty->SetActive(bestParties.empty());
    if (bestParties.empty()) return;
    const PartyData& party = *bestParties.front();
    // The number of the party type is part of the tag, so type 2 looks up "party_best_type_2". A
    // new type needs a text under its number.
    txtBestPartyType->SetText(Translate(fmt::format("party_best_type_{}", static_cast<int>(party.partyType))));
    txtBestPartyWinner->SetText(party.ladyName);
    txtBestPartyLikes->SetText(Translate("party_center_best_party_votes", party.votesCount));
    goBestPartyEngagementIcon->SetActive(party.partyType == PartyType::Engagement);
    goBestPartyWeddingIcon->SetActive(party.partyType == PartyType::Wedding);
    partyOfTheMonthImgHandler->Load(party.photoUrl);
    imgBestPartyAvatar->Load(party.hostLadyAvatarUrl);
}

void PartyCenterController::OnPartyOfTheMonthClick() {
    if (bestParties.empty()) return;
    auto* popup =
        Templates::Create<PhotoPopup>(PhotoPopup::kTemplate, GUIManager::instance->goScreenSafeAreaContainer.Get());
    // The popup takes the frames of the picture in the scene, not its address.
    if (popup) popup->Set(partyOfTheMonthImgHandler->Frames(), bestParties.front()->partyName);
}

void PartyCenterController::OnPartyOfTheMonthNameClick() {
    if (bestParties.empty()) return;
    GUIManager::instance->OpenProfileByPlayerId(bestParties.front()->playerId);
}

// The organize button

PartyCenterRules::OrganizeState PartyCenterController::State() const {
    // Put together afresh for each question, because the planner's time runs down between answers.
    // A stored copy would go stale.
    return {.isEngaged = PlayerData.isEngaged,
            .level = PlayerData.level,
            .activePlanningTimeLeft = activePlanningTimeLeft,
            .enabledWeddings = enabledWeddings,
            .flags = ownParties};
}

// Runs after each answer and again when the planner's countdown ends, so it must set every pin
// both ways and not rely on what was shown before.
void PartyCenterController::PopulatePartiesPins() {
    using Pin = PartyCenterRules::OrganizePin;
    goOrganizeMinimumLevel->SetActive(PlayerData.level < MinimumPlanningLevel);
    txtOrganizeMinimumLevel->SetText(Translate("planning_required_level", MinimumPlanningLevel));
    const Pin pin = PartyCenterRules::ChoosePin(State());
    goOrganizeLockPin->SetActive(pin == Pin::Lock);
    goOrganizeActivePin->SetActive(pin == Pin::Active);
    goOrganizeTimerPin->SetActive(pin == Pin::Timer);
    // The countdown is stopped for the other pins, since its ticks would go on overwriting
    // `activePlanningTimeLeft`.
    if (pin == Pin::Timer)
        StartPinCountdown();
    else
        txtOrganizePinTimer->StopCountdown();

    txtPartyInvitationsCount->SetText(Utilities::FormatNumbers(std::ssize(partyInvitations), true, false));
    // `ladyParties` also holds finished and coming parties and the wedding she helps with, so its
    // size would be too high a number here.
    const auto running = std::ranges::count_if(
        ladyParties, [](const PartyRef& party) { return party->partyStatus == PartyData::PartyStatus::Running; });
    txtActivePartiesCount->SetText(Utilities::FormatNumbers(running, true, false));
}

void PartyCenterController::StartPinCountdown() {
    txtOrganizePinTimer->StartCountdown(activePlanningTimeLeft, this, {this, [this] {
                                                                           // Zero has to be set before the pins are chosen
                                                                           // again: with a second or more left, ChoosePin would
                                                                           // answer Timer and start the countdown anew.
                                                                           activePlanningTimeLeft = 0;
                                                                           PopulatePartiesPins();
                                                                       }});
    // Written at once, so the label does not show an old time until the first tick.
    Translation::SetText(txtOrganizePinTimer->TextComponent(), GetFormattedRemainingTime(activePlanningTimeLeft));
}

// The planner's time plays no part in this choice: while the pin shows the timer, a click can
// still open the planning. Each refusal has its own pair of texts, and the rules return the first
// reason that applies.
void PartyCenterController::OnOrganizePartyClick() {
    using Case = PartyCenterRules::OrganizeCase;
    switch (PartyCenterRules::ChooseOrganizeCase(State())) {
        case Case::CannotEngage:
            return ShowCantStartPlanning("party_cantorganize_title", "party_cantorganize_engage_desc");
        case Case::PartyRunning:
            return ShowCantStartPlanning("party_running_cantorganize_title", "party_running_cantorganize_desc");
        case Case::WeddingsClosed:
            return ShowCantStartPlanning("party_cantorganize_wedding_title", "party_cantorganize_wedding_desc");
        case Case::WeddingPlanned:
            return ShowCantStartPlanning("party_wedding_already_planned_title",
                                         "party_wedding_already_planned_description");
        case Case::Plan: return OpenPlanning();
    }
}

void PartyCenterController::ShowCantStartPlanning(std::string_view title, std::string_view description) {
    txtCantStartPlanningTitle->SetText(Translate(title));
    txtCantStartPlanningDescription->SetText(Translate(description));
    popupCantStartPlanning->Show();
}

// The lists and the parties

void PartyCenterController::OnPartiesClick() {
    partiesPanel->Open();
}

void PartyCenterController::LoadParty(const PartyRef& party) {
    // The lists make room for the party and come back through FinishClosingParty.
    if (partiesPanel->isPanelOpened) partiesPanel->Close();
    OpenRunningParty(party);
}

void PartyCenterController::LoadPartyDecorating() {
    partyController->LoadPartyPlanningDecorating();
}

void PartyCenterController::OpenRunningParty(const PartyRef& party) {
    partyController->LoadParty(party);
}

// `openedParty` may be null, and then the lists simply open. EndParty has to run before that, so
// the panel opens on lists that already show the party as finished.
void PartyCenterController::FinishClosingParty(const PartyRef& openedParty) {
    // A party that ended while she watched it leaves the lists as it would have left them from its card.
    if (openedParty && openedParty->partyStatus == PartyData::PartyStatus::Finished)
        PartyCenterRules::EndParty(openedParty->partyId, ladyParties, allParties);
    partiesPanel->Open();
}

std::string PartyCenterController::GetFormattedRemainingTime(int64_t seconds) const {
    // The words of the scene's own controller, which any of its pieces may ask.
    return PartyCenterRules::FormatRemainingTime(seconds, instance ? instance->units : units);
}

} // namespace velmora

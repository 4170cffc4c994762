/*
 * Fills the invitation card step from the server's answer, lets her edit the card in a popup
 * lifted over the window, and sends the card back to be saved. The answer sets the chosen
 * background id and the map of background pictures, and both the card and the chooser's buttons
 * look their pictures up in that map by id. Opening the editor starts the picture loads under a
 * loading cover, which their callbacks lift. The chooser's slide in and slide out share one
 * routine handle, so neither starts while the other runs. A newly chosen background stays local to
 * this panel until the save request carries it along with the texts.
 */
#include "party/planning/steps/PartyPlanningStepCreateInvitations.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// The background id at the end of a button's name, as "btnBackground3" has 3.
int BackgroundOf(const Node& button) {
    const std::string& name = button.name;
    // Walks back over the trailing digits only, so "btnBackground12" gives 12 and digits elsewhere
    // in a name don't count. A name whose tail doesn't parse gives 0.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return ParseInt(name.substr(digits)).value_or(0);
}

} // namespace

REGISTER_COMPONENT(PartyPlanningStepCreateInvitations);

std::string PartyPlanningStepCreateInvitations::CardText(const Json& value) {
    // The empty result is what the callers read as "not written yet": it brings up the pens beside
    // the fields and the placeholder for the date.
    const std::string text = value.Text();
    return ParseBool(text) ? std::string() : text;
}

void PartyPlanningStepCreateInvitations::OnCreate() {
    btnCreateInvitation->onClick.Connect(this, &PartyPlanningStepCreateInvitations::OnCreateInvitatonClick);
    btnSaveInvitation->onClick.Connect(this, &PartyPlanningStepCreateInvitations::SaveInvitation);
    inputInvitationTitle->onValueChanged.Connect(this, &PartyPlanningStepCreateInvitations::OnInvitationTitleChange);
    inputInvitationMessage->onValueChanged.Connect(this,
                                                   &PartyPlanningStepCreateInvitations::OnInvitationMessageChange);
    for (Button* button : btnBackgrounds) {
        // The id is read from the name once and captured by value, so each button keeps its own id
        // after the loop has moved on.
        const int id = BackgroundOf(*button->node);
        button->onClick.Connect(this, [this, id] { OnBgBtnChangeClick(id); });
    }
}

void PartyPlanningStepCreateInvitations::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    // The card's editor stands over the whole window, its title and tabs dimmed and closed to taps, as the step's
    // other dialogs do.
    windowDialogs.Lift(*node, {invitationPopup->node});
    GetStepData();
}

// Its dialogs stand over the window but belong to the step: they close as she goes on to another step or closes
// the window, rather than stand over what comes next.
void PartyPlanningStepCreateInvitations::OnDisable() {
    PartyPlanningStepPanel::OnDisable();
    windowDialogs.Close();
}

void PartyPlanningStepCreateInvitations::OnDetach() {
    windowDialogs.Drop();
}

void PartyPlanningStepCreateInvitations::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    Translation::SetTextByTag(txtInvitationTitle,
                              isStepCompleted ? "planning_invitations_completed_title" : "planning_invitations_title");
    Translation::SetTextByTag(txtInvitationDesc,
                              isStepCompleted ? "planning_invitations_completed_info" : "planning_invitations_info");
    Translation::SetTextByTag(txtInvitationBtn,
                              isStepCompleted ? "planning_invitations_btn_edit" : "planning_invitations_btn_create");
    selectedBackgroundId = data.TryGetInt("backgroundId");
    // Emptied first, so that a background missing from a later answer does not linger from an
    // earlier one.
    invitationBackgrounds.clear();
    // The members are keyed by background id as text; a key that is not a number is left out.
    if (data["backgrounds"].IsObject())
        for (const auto& [id, background] : data["backgrounds"].Members())
            if (const auto number = ParseInt(id)) invitationBackgrounds[*number] = background["image"].Text();
    // Has to follow the filling of the map, since the buttons take their pictures from it.
    ShowPapers();

    inputInvitationTitle->SetText(Trim(CardText(data["title"])));
    inputInvitationMessage->SetText(Trim(CardText(data["content"])));
    // Both handlers are called by hand, so the pens are right whether or not SetText raises
    // onValueChanged. The texts were trimmed above, so a saved text of blanks alone counts as
    // empty and shows its pen.
    OnInvitationTitleChange(inputInvitationTitle->Text());
    OnInvitationMessageChange(inputInvitationMessage->Text());
    const std::string date = CardText(data["date"]);
    if (date.empty()) {
        Translation::SetTextByTag(txtInvitationDate, "planning_invitations_date_placeholder");
    } else {
        Translation::SetText(txtInvitationDate,
                             Translate("partycenter_invitation_start_time", Utilities::ShownDate(date)));
        txtInvitationDate->SetColor(Color::FromBytes(114, 30, 122));
    }
}

void PartyPlanningStepCreateInvitations::ShowPapers() {
    for (Button* button : btnBackgrounds) {
        auto* paper = button->node->GetInChildren<PictureView>(Search::All);
        const auto background = invitationBackgrounds.find(BackgroundOf(*button->node));
        // A button without a picture under its id still gets a load, with an empty path, so an
        // answer that drops a background reaches its button too.
        if (paper) paper->Load(background == invitationBackgrounds.end() ? "" : background->second);
    }
}

// The card editor

void PartyPlanningStepCreateInvitations::OnCreateInvitatonClick() {
    invitationPopup->Show();
    // The cover goes up before any load starts, because LoadBackground can report back within its
    // own call; raised afterwards, it would cover a card that had already reported.
    goInvitationLoading->SetActive(true);
    // The cover waits for both portraits of this opening: a portrait left from the last opening would let the first
    // new one lift it over a card that still lacks the other, where the first opening shows the card only whole.
    isLadyShown = isBoyfriendShown = false;
    LoadBackground();
    imgInvitationLady->Load(PlayerData.lady_image_url, {this, [this] {
                                                            isLadyShown = true;
                                                            OnPictureShown(false);
                                                        }});
    imgInvitationBoyfriend->Load(PlayerData.boy_image_url, {this, [this] {
                                                                isBoyfriendShown = true;
                                                                OnPictureShown(false);
                                                            }});
}

void PartyPlanningStepCreateInvitations::LoadBackground() {
    const auto background = invitationBackgrounds.find(selectedBackgroundId);
    // A background that the server does not offer shows none.
    const std::string path = background == invitationBackgrounds.end() ? "" : background->second;
    invitationBackground->Load(path, {this, [this] { OnPictureShown(true); }});
    // With no path the report is made by hand, so lifting the cover does not depend on a callback
    // for an empty path. A second report would do no harm, as it only hides the cover again.
    if (path.empty()) OnPictureShown(true);
}

void PartyPlanningStepCreateInvitations::OnPictureShown(bool isBackground) {
    // Either the background's report or the second portrait's lifts the cover. The background has
    // to be enough alone, because changing the paper reloads only the background and no portrait
    // would report after it.
    if (isBackground || (isLadyShown && isBoyfriendShown)) goInvitationLoading->SetActive(false);
}

void PartyPlanningStepCreateInvitations::OnBgBtnChangeClick(int backgroundNum) {
    // Button 1 has two roles: with the chooser closed a tap on it only opens the chooser and
    // leaves the paper as it is, and with the chooser open the same tap picks background 1. Any
    // other id is picked directly.
    if (backgroundNum == 1 && !IsChooserOpen()) return OpenChangeBgButtons();
    selectedBackgroundId = backgroundNum;
    goInvitationLoading->SetActive(true);
    LoadBackground();
}

// The chooser of backgrounds

void PartyPlanningStepCreateInvitations::OpenChangeBgButtons() {
    // Works as a toggle. The container is switched on as showing starts and off only as hiding
    // ends, so IsChooserOpen is true during both animations; testing the routine first drops taps
    // made in the meantime.
    if (changeBgBtnsRoutine.IsRunning()) return;
    if (IsChooserOpen()) return CloseChangeBgButtons();
    changeBgBtnsRoutine = StartRoutine(ShowChangeBgButtons());
}

void PartyPlanningStepCreateInvitations::CloseChangeBgButtons() {
    if (changeBgBtnsRoutine.IsRunning() || !IsChooserOpen()) return;
    changeBgBtnsRoutine = StartRoutine(HideChangeBgButtons());
}

Routine PartyPlanningStepCreateInvitations::ShowChangeBgButtons() {
    goChangeBackgroundButtons->SetActive(true);
    goChangeBgBtnsPen->SetActive(false);
    for (BetweenPosition* slide : changeBgBtnPositions) slide->ResetToBeginning();
    for (BetweenAlpha* fade : changeBgBtnAlphas) fade->ResetToBeginning();
    // Leaves the buttons one frame at their starting place before the first of them moves.
    co_await EndOfFrame();
    for (size_t i = 0; i < changeBgBtnPositions.size(); ++i) {
        changeBgBtnPositions[i]->PlayForward();
        // The slides set the count and the fades follow by index, so a slide without a matching
        // fade still moves.
        if (i < changeBgBtnAlphas.size()) changeBgBtnAlphas[i]->PlayForward();
        // Staggers the buttons: with three of them the slides start at 0, 0.1 and 0.2 seconds. The
        // wait is between starts and not for a slide to finish.
        co_await Seconds(0.1);
    }
}

Routine PartyPlanningStepCreateInvitations::HideChangeBgButtons() {
    for (BetweenPosition* slide : changeBgBtnPositions) slide->ResetToEnd();
    for (BetweenAlpha* fade : changeBgBtnAlphas) fade->ResetToEnd();
    // Goes from the last button to the first. The test comes before the decrement, so three slides
    // give 2, 1, 0 and an empty list gives none, without the unsigned index passing below zero
    // inside the loop.
    for (size_t i = changeBgBtnPositions.size(); i-- > 0;) {
        changeBgBtnPositions[i]->PlayReverse();
        if (i < changeBgBtnAlphas.size()) changeBgBtnAlphas[i]->PlayReverse();
        co_await Seconds(0.1);
    }
    // Comes 0.1 seconds after the first button has started back, which limits how much of its
    // slide is seen.
    goChangeBackgroundButtons->SetActive(false);
    goChangeBgBtnsPen->SetActive(true);
}

// The texts

void PartyPlanningStepCreateInvitations::OnInvitationTitleChange(const std::string& title) {
    // The pen is the cue to write, so it shows only while the field is empty.
    goInvitationTitlePen->SetActive(title.empty());
}

void PartyPlanningStepCreateInvitations::OnInvitationMessageChange(const std::string& msg) {
    goInvitationMessagePen->SetActive(msg.empty());
}

void PartyPlanningStepCreateInvitations::SaveInvitation() {
    // Checked ahead of the loading lock, so a missing text is reported without taking the lock or
    // sending anything.
    if (inputInvitationTitle->Text().empty() || inputInvitationMessage->Text().empty()) {
        GUIManager::instance->ShowErrorPopup(Translate("planning_invitations_no_content_error"));
        return;
    }
    if (IsLoading()) return;
    SetLoading(true);
    // The lock is released in onEnd and not in OnSaveDone, which returns early when the answer has
    // no message.
    WebCom::instance->Request(this, "party/planning/invitations/save",
                              {{"step", stepKey},
                               {"title", inputInvitationTitle->Text()},
                               {"content", inputInvitationMessage->Text()},
                               {"background", std::to_string(selectedBackgroundId)}},
                              &PartyPlanningStepCreateInvitations::OnSaveDone,
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

void PartyPlanningStepCreateInvitations::OnSaveDone(const Json& answer) {
    if (!answer.Has("message")) return;
    const std::string message = answer["message"].Text();
    // On status "2" the completion popup is handed to the message popup as its callback instead of
    // being opened beside it.
    if (answer["status"].Text() == "2") {
        GUIManager::instance->ShowErrorPopup(message,
                                             {this, &PartyPlanningStepCreateInvitations::ShowStepCompletedPopup});
    } else {
        GUIManager::instance->ShowErrorPopup(message);
    }
}

} // namespace velmora

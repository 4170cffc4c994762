/*
 * Takes a new lady name from typing to the server's answer. Each edit is judged by length and
 * shown as accepted or refused; a submit checks the text again, locks the button and sends the
 * request. The answer either leaves the dialog open or stores the name, runs the callback given to
 * `Open` and destroys the popup. `Open` must therefore come before any submit.
 */
#include "tutorial/prompts/TutorialRenamePopup.h"

#include "base/Unicode.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

const Color kAcceptedFrame{0, 0.76f, 0.109f, 1};
const Color kRefusedFrame{0.898f, 0.074f, 0, 1};

} // namespace

REGISTER_COMPONENT(TutorialRenamePopup);

bool TutorialRenamePopup::IsAcceptable(const std::string& name) {
    // Counts UTF-16 units, not bytes or visible characters: "Zoé" is 3 and passes, "Al" is 2 and
    // fails, while an emoji outside the basic plane counts as 2.
    const int length = Utf16Length(name);
    return length >= MinLadyNameLength && length <= MaxLadyNameLength;
}

void TutorialRenamePopup::OnCreate() {
    nameInput->onValueChanged.Connect(this, &TutorialRenamePopup::OnLadyNameChanged);
    btnSetName->onClick.Connect(this, &TutorialRenamePopup::OnNameSubmitClicked);
}

std::string TutorialRenamePopup::ValidationMessage() {
    return Translate("createlady_ladyname_validation", MinLadyNameLength, MaxLadyNameLength);
}

void TutorialRenamePopup::Open(Action onRenameLady) {
    onLadyRenameDone = std::move(onRenameLady);
    popupController->Show();
}

void TutorialRenamePopup::OnLadyNameChanged(const std::string& name) {
    if (IsAcceptable(name)) return SetLadyNameState(true, "");
    SetLadyNameState(false, ValidationMessage());
}

// Sets every sign of validity together, so that frame, tick, cross and button can't disagree. It
// also hides the loading circle.
void TutorialRenamePopup::SetLadyNameState(bool canBeRenamed, const std::string& errorMsg) {
    imgBackgroundLadyName->SetActive(true);
    imgBackgroundLadyName->SetColor(canBeRenamed ? kAcceptedFrame : kRefusedFrame);
    imgLadyNameCheck->SetActive(canBeRenamed);
    imgLadyNameCross->SetActive(!canBeRenamed);
    btnSetName->SetInteractable(canBeRenamed);
    loadingCircle->SetActive(false);
    // An accepted name must clear the earlier warning, which would otherwise stay beside the tick.
    if (canBeRenamed) return invalidLadyName->ClearPersistingChanges();
    invalidLadyName->Play(errorMsg);
}

void TutorialRenamePopup::OnNameSubmitClicked() {
    const std::string name = nameInput->Text();
    // The button's state follows edits only, so the text is judged again at the moment of sending.
    if (!IsAcceptable(name)) return GUIManager::instance->ShowErrorPopup(ValidationMessage());
    AnalyticsManager::LogTutorialEvent("Save_Lady_Name");
    // Keeps a second tap from sending the name twice; the request's `onEnd` unlocks the button.
    btnSetName->SetInteractable(false);
    loadingCircle->SetActive(true);
    newladyName = name;
    SaveLadyName(name);
}

void TutorialRenamePopup::SaveLadyName(const std::string& newName) {
    // The prompt is hers again however the request ends; an accepted name closes it in the handler.
    WebCom::instance->Request(this, "abtutorialtest/renamelady", {{"name", newName}},
                              &TutorialRenamePopup::OnSaveNameRequestDone,
                              {.onEnd = {this, [this] {
                                             btnSetName->SetInteractable(true);
                                             loadingCircle->SetActive(false);
                                         }}});
}

void TutorialRenamePopup::OnSaveNameRequestDone(const Json& answer) {
    if (answer.TryGetString("status") == "0") {
        // A refusal leaves the dialog open for another try.
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
        // The callback is not run, so the tutorial goes on waiting for a name.
        return;
    }
    // The name in the answer counts, not the typed one; an empty one leaves the stored name
    // unchanged.
    if (const std::string name = answer.TryGetString("newLadyName"); !name.empty()) PlayerData.lady_name = name;
    // Runs after the name is stored, as the tutorial's handler copies it to the home screen, and
    // before the node that holds this callback is destroyed.
    onLadyRenameDone();
    node->Destroy();
}

} // namespace velmora

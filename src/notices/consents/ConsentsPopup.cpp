#include "notices/consents/ConsentsPopup.h"

#include <algorithm>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/scene/Scenes.h"
#include "notices/consents/AgreementRow.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(ConsentsPopup);

Ref<ConsentsPopup> ConsentsPopup::Instance() {
    return SingleView(instance, "Prefabs/Info/ConsentsPopup", GUIManager::instance->goScreenSafeAreaContainer);
}

void ConsentsPopup::Offer(const Json& consents) {
    const Json::List& agreements = consents["agreements"].Items();
    if (agreements.empty()) return;
    PlayerData.showConsentsPopup = true;
    description = consents.TryGetString("agreements_info");
    for (const Json& agreement : agreements) IdToLink[agreement.TryGetString("id")] = agreement.TryGetString("link");
}

void ConsentsPopup::OnCreate() {
    btnContinue->onClick.Connect(this, &ConsentsPopup::OnClickContinue);
    for (const auto& row : rows) row->checkbox->onValueChanged.Connect(this, &ConsentsPopup::RefreshContinueButton);
    Scenes::Current().onLoaded.Connect(this, &ConsentsPopup::OnSceneLoaded);
}

// Without a login it could be neither sent nor closed. The next sign-in brings it back.
void ConsentsPopup::OnSceneLoaded(const std::string& scene) {
    if (scene == "Login") popupController->HideElements();
}

void ConsentsPopup::Show() {
    isButtonClicked.Release();
    popupController->Show();
    for (const auto& row : rows) IdToLink.contains(row->id) ? row->Offer(IdToLink.at(row->id)) : row->Withdraw();
    Translation::SetText(txtDescription, description);
    RefreshContinueButton();
}

// Read from the boxes themselves: a flag that only a tap sets would leave Continue dead, pointing at nothing, in a
// popup that asks for marketing alone.
bool ConsentsPopup::HasAgreed() const {
    return std::ranges::none_of(rows, [](const auto& row) { return row->IsMissing(); });
}

// It only looks disabled, so that a tap can show what is missing.
void ConsentsPopup::RefreshContinueButton() {
    HasAgreed() ? Utilities::RemoveGrayscale(btnContinue->node) : Utilities::ToGrayscale(btnContinue->node);
}

void ConsentsPopup::OnClickContinue() {
    if (HasAgreed()) return SendAgreements();
    for (const auto& row : rows) {
        if (row->IsMissing()) row->PointOut();
    }
}

void ConsentsPopup::SendAgreements() {
    if (isButtonClicked) return;
    std::vector<std::string> agreements;
    for (const auto& row : rows) {
        if (row->IsAccepted()) agreements.push_back(row->id);
        row->checkbox->SetInteractable(false);
    }
    WebCom::instance->Request(this, "playeragreements/process", PostFields().AddList("agreements[{0}]=", agreements),
                              &ConsentsPopup::OnAgreementsDone, {.holding = isButtonClicked});
}

void ConsentsPopup::OnAgreementsDone(const Json& answer) {
    // An answer that is no record stores nothing, but frees Continue as a refusal does, so that she can send again.
    if (ShowFailure(answer)) return;
    PlayerData.showConsentsPopup = false;
    IdToLink.clear();
    description.clear();
    instance = nullptr;
    popupController->HideAndDestroy();
}

} // namespace velmora

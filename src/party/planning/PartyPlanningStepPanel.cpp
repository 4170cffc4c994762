#include "party/planning/PartyPlanningStepPanel.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "party/center/PartyCenterController.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepPanel);

Transitions& PartyPlanningStepPanel::transitions() {
    static Transitions shared;
    return shared;
}

Group* PartyPlanningStepPanel::CanvasGroup() {
    if (!canvasGroup) canvasGroup = node->GetOrAdd<Group>();
    return canvasGroup.Get();
}

void PartyPlanningStepPanel::FadeInPanel() {
    if (CanvasGroup()->Alpha() == 0) transitions().FadeCanvasGroupIn(CanvasGroup());
}

void PartyPlanningStepPanel::OnEnable() {
    FadeInPanel();
}

void PartyPlanningStepPanel::OnDisable() {
    CanvasGroup()->SetAlpha(0);
}

void PartyPlanningStepPanel::OnStarted() {
    CanvasGroup()->SetAlpha(0);
}

void PartyPlanningStepPanel::ShowStepCompletedPopup() {
    if (!PartyCenterController::instance) return;
    PartyCenterController::instance->OpenPartyPlanStepFinishedPopup(
        Translate("partyplanning_step_completed"), {this, &PartyPlanningStepPanel::InvokeStepCompleteAction},
        {this, &PartyPlanningStepPanel::InvokeStepCompleteAndSwitchTab});
}

void PartyPlanningStepPanel::InvokeStepCompleteAction() {
    ActionStepComplete(false);
}

void PartyPlanningStepPanel::InvokeStepCompleteAndSwitchTab() {
    ActionStepComplete(true);
}

void PartyPlanningStepPanel::InvokeCloseAction() {
    ActionClose();
}

void PartyPlanningStepPanel::InvokeOpenInfoAction(const std::string& heading, const std::string& description,
                                                  Node* go) {
    ActionOpenInfo(heading, description, Ref<Node>(go));
}

void PartyPlanningStepPanel::OnTextureImageDone(const FrameList& frames, const Ref<Image>& image) {
    if (image) image->SetSprite(FirstSprite(frames));
}

void PartyPlanningStepPanel::DestroyRawImageTexture(Image* image) {
    if (image) image->SetSprite(nullptr);
}

bool PartyPlanningStepPanel::ReadCompleted(const Json& answer) {
    return ToLower(answer["completed"].Text()) == "true";
}

bool PartyPlanningStepPanel::IsLoading() const {
    return goLoading && goLoading->IsActive();
}

void PartyPlanningStepPanel::SetLoading(bool isLoading) {
    if (goLoading) goLoading->SetActive(isLoading);
}

void PartyPlanningStepPanel::GetStepData(const std::string& offset) {
    SetLoading(true);
    PostFields fields{{"step", stepKey}, {"type", PlanningType}};
    if (!offset.empty()) fields.Add("offset", offset);
    WebCom::instance->Request(this, "party/planning/get/step/data", std::move(fields),
                              [this](const Json& answer) {
                                  FadeInPanel();
                                  SetLoading(false);
                                  if (answer.IsObject()) OnGetStepDataDone(answer);
                              },
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

} // namespace velmora

/*
 * Gives the step panels their common behaviour: fading in and out of sight, loading their step's
 * data, showing the loading sign, and reporting completion, closing or information through
 * actions. A panel's alpha of 0 marks it as not yet shown, and both enabling it and the arrival of
 * its data may start the fade from there. GetStepData hands object answers to OnGetStepDataDone.
 */
#include "party/planning/PartyPlanningStepPanel.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "party/center/PartyCenterController.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepPanel);

// One instance serves all panels, created at the first call.
Transitions& PartyPlanningStepPanel::transitions() {
    static Transitions shared;
    return shared;
}

// Found or added at first use, so that it works whichever of the panel's events comes first.
Group* PartyPlanningStepPanel::CanvasGroup() {
    if (!canvasGroup) canvasGroup = node->GetOrAdd<Group>();
    return canvasGroup.Get();
}

void PartyPlanningStepPanel::FadeInPanel() {
    // Only a fully hidden panel fades in, so a reload of the data does not make a visible one
    // flicker.
    if (CanvasGroup()->Alpha() == 0) transitions().FadeCanvasGroupIn(CanvasGroup());
}

void PartyPlanningStepPanel::OnEnable() {
    FadeInPanel();
}

void PartyPlanningStepPanel::OnDisable() {
    // Sets up the next showing, since FadeInPanel acts only from 0.
    CanvasGroup()->SetAlpha(0);
}

void PartyPlanningStepPanel::OnStarted() {
    // Leaves the panel at 0, the value from which the answer in GetStepData can fade it in.
    CanvasGroup()->SetAlpha(0);
}

void PartyPlanningStepPanel::ShowStepCompletedPopup() {
    if (!PartyCenterController::instance) return;
    // The two callbacks differ only in the flag they pass on: false for plain completion, true for
    // completion that also switches the tab.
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
    return answer.TryGetBool("completed");
}

// The sign goes up as soon as this is called, while the settings are being built, and comes down
// when the request that receives them ends.
RequestSettings PartyPlanningStepPanel::Loading() {
    SetLoading(true);
    return {.onEnd = {this, [this] { SetLoading(false); }}};
}

void PartyPlanningStepPanel::FlyReward(Ref<Node> from, const std::string& thumb) {
    // The position is taken now, not when the picture arrives, because the source node may have
    // moved or gone by then. Without a source, the reward flies from the panel itself.
    const Vec2 start = from ? from->WorldPosition() : node->WorldPosition();
    WebCom::instance->TextureRequest(
        this, thumb,
        [start](const FrameList& frames) {
            if (!RewardAnimations::Instance) return;
            RewardAnimations::Instance->HomeReward(frames, 1, start, ThumbTypes::Item,
                                                   {.showDuration = 0.3f,
                                                    .hoverDuration = 0.7f,
                                                    .movementDuration = 1,
                                                    .targetScaleDuration = 0.1f,
                                                    .hideDuration = 0.1f});
        },
        Loading());
}

bool PartyPlanningStepPanel::IsLoading() const {
    return goLoading && goLoading->IsActive();
}

void PartyPlanningStepPanel::SetLoading(bool isLoading) {
    if (goLoading) goLoading->SetActive(isLoading);
}

// Asks for this step's data, adding the offset only when there is one. An answer that is not an
// object still reveals the panel, but is not passed on.
void PartyPlanningStepPanel::GetStepData(const std::string& offset) {
    SetLoading(true);
    PostFields fields{{"step", stepKey}, {"type", PlanningType}};
    if (!offset.empty()) fields.Add("offset", offset);
    WebCom::instance->Request(this, "party/planning/get/step/data", std::move(fields),
                              [this](const Json& answer) {
                                  // The panel and the sign are settled before the data is handled.
                                  // The end callback lowers the sign as well, which covers
                                  // requests that end without reaching this handler.
                                  FadeInPanel();
                                  SetLoading(false);
                                  if (answer.IsObject()) OnGetStepDataDone(answer);
                              },
                              {.onEnd = {this, [this] { SetLoading(false); }}});
}

} // namespace velmora

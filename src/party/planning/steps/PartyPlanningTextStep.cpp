/*
 * Takes her text from the first display to the save. OnStarted applies the preset limit and asks
 * for the step data, whose answer brings the stored text and perhaps another limit. From then on a
 * change of the input refreshes the display and the counter, and OnPressSave checks the length
 * against that same limit. The rule of the concrete step decides what the save answer does.
 */
#include "party/planning/steps/PartyPlanningTextStep.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "party/center/PartyCenterController.h"
#include "shell/GUIManager.h"

namespace velmora {

void PartyPlanningTextStep::OnCreate() {
    input->onValueChanged.Connect(this, &PartyPlanningTextStep::OnInputValueChanged);
    btnSave->onClick.Connect(this, &PartyPlanningTextStep::OnPressSave);
}

void PartyPlanningTextStep::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    input->SetLimit(limit);
    ShowCounter();
    GetStepData();
}

void PartyPlanningTextStep::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    // A "maxChars" that is no number leaves the limit as it was.
    if (data.Has("maxChars")) limit = ParseInt(data["maxChars"].Text()).value_or(limit);
    // The limit goes in before the text, so that the stored text meets the new one.
    input->SetLimit(limit);
    input->SetText(data[StoredTextKey()].Text());
    input->Focus();
    text->SetText(input->Text());
    ShowCounter();
}

void PartyPlanningTextStep::ShowCounter() {
    // A character outside the basic plane counts as two units: "a" and one emoji show "3/500".
    txtCurrentCharsUsed->SetText(std::to_string(Utf16Length(input->Text())) + "/" + std::to_string(limit));
}

void PartyPlanningTextStep::OnInputValueChanged(const std::string& written) {
    text->SetText(written);
    ShowCounter();
    // The display follows the end of what she writes.
    if (scroller->VerticalNormalizedPosition() > 0) scroller->SetVerticalNormalizedPosition(0);
}

void PartyPlanningTextStep::OnPressSave() {
    // Both ends are allowed: between 10 and 500, a text of 10 or 500 units is sent, while 9 or 501
    // brings the popup.
    if (IsValidLength(Utf16Length(input->Text()), MinLength(), limit)) return SaveRequest();
    GUIManager::instance->ShowErrorPopup(Translate("planning_invalid_text_length", MinLength(), limit));
}

// The message is for her whether or not the step is still open; only the popup needs the step and its window.
void PartyPlanningTextStep::SaveRequest() {
    // The request runs under Forever(), so its answer may find the panel gone; the callback
    // therefore holds Refs and tests them instead of using this.
    const Ref<PartyPlanningStepPanel> step(this);
    const Ref<PartyCenterController> center(PartyCenterController::instance);
    WebCom::instance->Request(Forever(), SaveRoute(), {{TextField(), input->Text()}, {"step", stepKey}},
                              [rule = Rule(), step, center](const Json& answer) {
                                  if (!answer.IsObject() || !answer.Has("message")) return;
                                  const SaveOutcome outcome = rule(answer);
                                  if (outcome == SaveOutcome::Silent) return;
                                  Action onOk;
                                  if (outcome == SaveOutcome::TellAndComplete)
                                      onOk = {Forever(), [step, center] {
                                                  if (step && center) step->ShowStepCompletedPopup();
                                              }};
                                  GUIManager::instance->ShowErrorPopup(answer["message"].Text(), std::move(onOk));
                              });
}

} // namespace velmora

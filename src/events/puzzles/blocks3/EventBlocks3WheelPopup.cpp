/*
 * Draws the wheel from a zone answer, turns it to the zone that the server names, and gives out
 * the final reward. A spin goes from OnClickSpin through the payment to OnSpinAnswer and Spin;
 * when the rotation finishes, OnEndSpin tells the owner to load the zone. The wheel has its own
 * tap guard, held from the request to the end of the turn. The two completion flags decide whether
 * a tap on the final reward claims it or explains it.
 */
#include "events/puzzles/blocks3/EventBlocks3WheelPopup.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "notices/preview/EventReviewPopupController.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(EventBlocks3WheelPopup);

float EventBlocks3WheelPopup::StopAngle(int zoneId) {
    // Zone 3 gives 7 * -36 - 1440 = -1692, which rests at 108 degrees; zone 10 gives -1440,
    // exactly four turns. In general the wheel rests at 36 degrees times the zone, modulo a full
    // turn.
    return static_cast<float>(10 - zoneId) * DegreesForOneZone - FullRotationsBeforeStop * 360.0f;
}

void EventBlocks3WheelPopup::OnCreate() {
    spinButtonFree->onClick.Connect(this, &EventBlocks3WheelPopup::OnClickSpin);
    spinButtonWithPrice->onClick.Connect(this, &EventBlocks3WheelPopup::OnClickSpin);
    finalRewardThumb->onClick.Connect(this, &EventBlocks3WheelPopup::OnClickFinalReward);
    betweenRotation->OnFinish.Connect(this, &EventBlocks3WheelPopup::OnEndSpin);
}

void EventBlocks3WheelPopup::PopulateData(const Json& answer) {
    const Json::List& zones = answer["zones"].Items();
    // Stops at the shorter list: surplus zones are ignored, and surplus sectors keep what they
    // showed.
    for (size_t index = 0; index < zones.size() && index < wheelParts.size(); ++index)
        wheelParts[index]->PopulateData(zones[index]);
    isEventCompleted = answer.TryGetBool("eventCompleted");
    objDescriptionText->SetActive(true);
    objEventCompletedText->SetActive(false);
    if (isEventCompleted) {
        Utilities::RemoveGrayscale(imgInnerCircle);
        spinButtonFree->SetActive(false);
        spinButtonWithPrice->SetActive(false);
        isFinalRewardClaimed = answer.TryGetBool("finalRewardClaimed");
        pulseFinalReward->SetPulsing(!isFinalRewardClaimed);
        objDescriptionText->SetActive(!isFinalRewardClaimed);
        objEventCompletedText->SetActive(isFinalRewardClaimed);
    } else {
        const bool isFree = answer.TryGetBool("freeSpin");
        SetPriceStatus(isFree, isFree ? "" : answer.TryGetString("spinPrice"));
        Utilities::ToGrayscale(imgInnerCircle);
        pulseFinalReward->SetPulsing(false);
    }
    const Json& reward = answer["finalReward"];
    finalRewardData = {};
    finalRewardData.type = reward.TryGetString("type");
    finalRewardData.thumbUrl = reward.TryGetString("thumb");
    // The answer is read-only, so its members are copied to add the picture under the key
    // "images_path".
    Json::Object raw = reward.Members();
    raw["images_path"] = reward["html_image"];
    finalRewardData.rawData = Json(std::move(raw));
    finalRewardData.isCollected = isFinalRewardClaimed;
    finalRewardThumb->PopulateData(finalRewardData);
}

void EventBlocks3WheelPopup::SetPriceStatus(bool isFree, const std::string& price) {
    isFreeTry = isFree;
    spinButtonFree->SetActive(isFree);
    spinButtonWithPrice->SetActive(!isFree);
    // The old price may stay, since OnClickSpin takes 0 while isFreeTry is set.
    if (isFree) return;
    txtSpinPrice->SetText(price);
    spinPrice = ParseInt(price).value_or(0);
}

// Spinning

void EventBlocks3WheelPopup::OnClickSpin() {
    if (isButtonClicked) return;
    // The kind of spin is captured at the tap, so the route matches the amount that was checked
    // even if isFreeTry changes before the callback runs.
    PayOrTopUp({Resource::Diamonds, isFreeTry ? 0 : spinPrice}, Tests::Diamonds,
               {this, [this, isFree = isFreeTry] {
                    WebCom::instance->Request(this, isFree ? "event/blocks3/spin/free" : "event/blocks3/spin/paid", {},
                                              &EventBlocks3WheelPopup::OnSpinAnswer, {.holding = isButtonClicked});
                }});
}

void EventBlocks3WheelPopup::OnSpinAnswer(const Json& answer) {
    if (!IsAccepted(answer)) return;
    // The wheel's buttons wait for the turn to end.
    isButtonClicked.Set();
    Spin(answer.TryGetInt("zoneId"));
    GUIManager::instance->UpdatePlayerResources();
}

void EventBlocks3WheelPopup::Spin(int sector) {
    // Each turn starts from 0 and not from the last stop, so the angles do not add up over several
    // spins.
    betweenRotation->From = 0;
    betweenRotation->To = StopAngle(sector);
    betweenRotation->ResetToBeginning();
    betweenRotation->PlayForward();
}

void EventBlocks3WheelPopup::OnEndSpin() {
    // The owner's load is started before the wheel's guard opens; the other order would let a tap
    // in before the load is under way.
    onEndSpin();
    isButtonClicked.Release();
}

void EventBlocks3WheelPopup::ResetRotation() {
    // With both ends at 0 the reset lands on 0; Spin sets them anew.
    betweenRotation->From = 0;
    betweenRotation->To = 0;
    betweenRotation->ResetToBeginning();
}

// The final reward

void EventBlocks3WheelPopup::OnClickFinalReward() {
    // Claiming needs a completed event and an unclaimed reward. In the other cases the tap opens
    // the tooltip, from which the reward can be previewed.
    if (isEventCompleted && !isFinalRewardClaimed) {
        if (isButtonClicked) return;
        return WebCom::instance->Request(this, "event/blocks3/claim/reward", {}, &EventBlocks3WheelPopup::OnClaimAnswer,
                                         {.holding = isButtonClicked});
    }
    tooltip->Show(finalRewardThumb->node, Translate("event_blocks3_finalreward"),
                  Translate("event_blocks3_completeall"), finalRewardData,
                  {this,
                   [this] {
                       if (reviewPopup) reviewPopup->Show(finalRewardData);
                   }},
                  ChildAlignment::Center);
}

void EventBlocks3WheelPopup::OnClaimAnswer(const Json& answer) {
    if (!IsAccepted(answer)) return;
    SetShown(false);
    // The new state is set here without loading the zones again, and before the popup's thumbnail
    // is filled, so that it shows the reward as collected.
    isFinalRewardClaimed = true;
    finalRewardData.isCollected = true;
    finalRewardPopupThumb->PopulateData(finalRewardData);
    ShowClaimed();
    finalRewardPopup->Show();
    GUIManager::instance->UpdatePlayerResources();
}

// Brings the panel to the state that PopulateData gives a completed event with its reward claimed.
void EventBlocks3WheelPopup::ShowClaimed() {
    finalRewardThumb->SetCollectedStatus(true);
    pulseFinalReward->SetPulsing(false);
    objDescriptionText->SetActive(false);
    objEventCompletedText->SetActive(true);
}

} // namespace velmora

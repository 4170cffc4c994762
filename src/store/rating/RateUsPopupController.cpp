/*
 * Turns a tap on a star into a store review or a few words of feedback, and reports the number of
 * stars to the server. OnStarPress keeps the number in selectedStars and picks the next page, from
 * which either send handler passes it to SendRateData. The send and cancel handlers share two
 * states: isSending, which holds back a second request, and isRateDataSent, which lets a cancel
 * close the popup without a request.
 */
#include "store/rating/RateUsPopupController.h"

#include "base/Unicode.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "platform/services/ReviewPrompt.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(RateUsPopupController);

Ref<RateUsPopupController> RateUsPopupController::Instance() {
    return SingleView(instance, "Prefabs/RateUs/RateUsPopup", GUIManager::instance->goScreenSafeAreaContainer);
}

void RateUsPopupController::OnCreate() {
    for (int number = 1; const Ref<Button>& star : btnStar) {
        // The number is captured by value, so the third button goes on reporting 3 after the
        // counter has moved on.
        star->onClick.Connect(this, [this, number] { OnStarPress(number); });
        ++number;
    }
    btnRateInStore->onClick.Connect(this, &RateUsPopupController::OnRateInStoreSelected);
    btnSendFeedback->onClick.Connect(this, &RateUsPopupController::OnSendFeedbackSelected);
    btnCancel->onClick.Connect(this, &RateUsPopupController::OnCancelSelected);
    btnClose->onClick.Connect(this, &RateUsPopupController::OnCancelSelected);
}

void RateUsPopupController::Show() {
    PlayerData.shouldShowRateUs = false;
    popupController->Show();
    Translation::SetText(txtStoreTitle, Translate("rate_us_popup_share_title", "Google Play"));
    OpenPopup(RateUsPopupType::Rate);
    AnalyticsManager::LogGenericEvent("RateUs_Show");
}

void RateUsPopupController::OpenPopup(RateUsPopupType type) {
    // The enum value is the index, so Feedback, the third value, opens pages[2].
    const Ref<BetweenAlpha> opened = pages.at(static_cast<size_t>(type));
    for (const Ref<BetweenAlpha>& page : pages) page->SetActive(page.Get() == opened.Get());
    opened->Replay();
}

void RateUsPopupController::OnStarPress(int starNumber) {
    AnalyticsManager::LogGenericEvent("RateUs_Rate" + std::to_string(starNumber));
    selectedStars = starNumber;
    OpenPopup(starNumber == MaxStars ? RateUsPopupType::RateInStore : RateUsPopupType::Feedback);
}

void RateUsPopupController::OnRateInStoreSelected() {
    if (isSending) return;
    AnalyticsManager::LogGenericEvent("RateUs_GoToStore");
    // The review goes on when the server's answer has closed the popup first.
    const Callback<bool> onReviewed{this, [this](bool wasLaunched) {
                                        // When no review was launched, the popup stays for the
                                        // server's answer to close.
                                        if (wasLaunched) Hide();
                                    }};
    const auto launch = [onReviewed](bool hasFlow) {
        if (hasFlow) Platform::Current().review.LaunchFlow(onReviewed);
    };
    // Bound to GUIManager and not to this popup, which the answer to SendRateData may close before
    // the flow is ready.
    Platform::Current().review.RequestFlow({GUIManager::instance, launch});
    SendRateData(selectedStars);
}

void RateUsPopupController::OnSendFeedbackSelected() {
    if (isSending) return;
    // Nine characters are refused and ten are enough.
    if (static_cast<int>(Utf16Length(inputFeedback->Text())) < MinFeedbackCharacters) {
        return invalidActionEffect->Play(Translate("rate_us_popup_invalid_feedback", MinFeedbackCharacters));
    }
    // Removes what an earlier refused try has left on the screen.
    invalidActionEffect->ClearPersistingChanges();
    AnalyticsManager::LogGenericEvent("RateUs_SendFeedback");
    SendRateData(selectedStars, inputFeedback->Text());
}

// Nothing waits for the answer to a cancellation, so that the popup can be left whatever the network does.
// Unless the server has answered a rating, the popup goes with the answer to the cancelled one, so that a refusal
// can still be told.
void RateUsPopupController::OnCancelSelected() {
    // Tested before isSending, so that once an answer has come a cancel just closes, and sends no
    // 0 after the rating.
    if (isRateDataSent) return Hide();
    if (isSending) return;
    AnalyticsManager::LogGenericEvent("RateUs_Cancel");
    SendRateData(0);
}

void RateUsPopupController::SendRateData(int stars, const std::string& feedback) {
    PostFields fields{{"rating", stars}};
    if (!feedback.empty()) fields.Add("feedback", feedback);
    // The lambda keeps only whether there was feedback, since the referenced text may be gone when
    // the answer arrives.
    WebCom::instance->Request(
        this, "game/feedback/add", fields,
        [this, hadFeedback = !feedback.empty()](const Json& answer) { OnRateDataSent(answer, hadFeedback); },
        {.holding = isSending});
}

void RateUsPopupController::OnRateDataSent(const Json& answer, bool hadFeedback) {
    // Set for a refusal too: its message leaves the popup open, and the next cancel then closes
    // it.
    isRateDataSent = true;
    if (IsRefusal(answer) && answer.Has("message")) return ShowMessage(answer);
    if (hadFeedback) GUIManager::instance->ShowNotification(Translate("rate_us_popup_feedback_thanks"));
    Hide();
}

void RateUsPopupController::Hide() {
    // The review and the server's answer can both end here, so a second call during the hiding
    // does nothing.
    if (!popupController->HidingInProgress) popupController->HideAndDestroy();
}

} // namespace velmora

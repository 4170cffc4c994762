/*
 * Runs the daily wheel popup: it asks the server for the wheel's state, offers a spin or a video,
 * turns the wheel to the sector the server chose and shows the prize. `Open` requests the state,
 * and its answer decides which buttons appear. A spin, whether free, extra or earned by a video,
 * ends in `GetSpinWheelDone`, then `OnEndSpin`, which asks for the state again after a short
 * delay. Spin answers are also read after the wheel has been closed, so that the player's stats
 * stay current.
 */
#include "events/daily_wheel/DailyWheelController.h"

#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "store/rating/RateUsPopupController.h"
#include "store/videos/AdsManager.h"

namespace velmora {
namespace {

constexpr float kSpinSoundVolume = 0.7f;
constexpr float kRefreshDelay = 3;
constexpr int kAdChecks = 5;
constexpr float kAdCheckInterval = 1.5f;

// Without an ads manager there is no video to offer.
bool CanWatchAd() {
    return AdsManager::instance && AdsManager::instance->CanWatchAd(AdRewardsType::dailywheelspin);
}

bool IsAnswer(const Json& answer) {
    return answer.IsObject() && answer.Size() > 0;
}

/// What the spin's answer does even after the wheel has been closed.
void TakeSpinAnswer(const Json& answer) {
    if (IsRefusal(answer)) ShowMessage(answer);
    // The stats are read whatever the status of the answer, so a refusal that carries them updates
    // the player too.
    if (answer.Has("lady_stats")) PlayerData.Parse(answer["lady_stats"]);
}

} // namespace

REGISTER_COMPONENT(DailyWheelController);

void DailyWheelController::OnCreate() {
    // A video's spin arrives through the store, which keeps pointing here after the wheel has gone. The store does
    // not report the video's end to the wheel, so the wheel does: a granted spin then locks the wheel as a press does.
    if (AdsManager::instance) {
        AdsManager::instance->OnAdWatchedAction = {Forever(), [wheel = Ref(this)](const Json& answer) {
                                                       if (!IsAnswer(answer)) return;
                                                       if (!wheel) return TakeSpinAnswer(answer);
                                                       wheel->GetSpinWheelDone(answer);
                                                       // `wheel` is tested again because handling the
                                                       // answer comes in between.
                                                       if (wheel) wheel->OnAdWatched(IsAccepted(answer));
                                                   }};
    }
    // The end of the rotation is what reveals the prize; failures call `OnEndSpin` directly with
    // false.
    wheelRotation->OnFinish.Connect(this, [this] { OnEndSpin(true); });
    btnWheel->onClick.Connect(this, &DailyWheelController::OnWheelClick);
    btnSpin->onClick.Connect(this, &DailyWheelController::OnClickSpin);
    btnWatchAd->onClick.Connect(this, &DailyWheelController::OnWatchAdClick);
    btnExtraSpins->onClick.Connect(this, [this] { OnExtraSpinsWheelClick(btnExtraSpins->node); });
    btnClose->onClick.Connect(this, &DailyWheelController::DestroyMe);
}

void DailyWheelController::OnDestroy() {
    StopSpinSound();
}

void DailyWheelController::Open() {
    // These parts stay hidden behind the loading circle until an answer says what to show.
    for (Node* hidden :
         {timerBlock.Get(), wheelContent.Get(), sliderContent.Get(), extraSpinsBlock.Get(), sandClock.Get()})
        hidden->SetActive(false);
    btnClose->SetActive(true);
    loadingCircle->SetActive(true);
    popupController->Show();
    RequestWheel();
}

void DailyWheelController::RequestWheel() {
    WebCom::instance->Request(this, "services/wheel/get", {}, &DailyWheelController::OnDailyWheelResponse);
}

// Reading the wheel

void DailyWheelController::OnDailyWheelResponse(const Json& answer) {
    if (!IsAnswer(answer)) return;
    // A refusal without a word of why still carries the wheel.
    if (IsRefusal(answer) && answer.Has("message")) return ShowMessage(answer);
    sandClock->SetActive(false);
    wheelOverlay->SetActive(false);
    loadingCircle->SetActive(false);

    dayCount = answer.TryGetInt("counter");
    DailyWheelData.canSpinWheel = answer.TryGetBool("has_active_wheel_spin");
    const int resetSeconds = answer.TryGetInt("time_left_to_next_active_wheel");
    // The seconds left become a moment on the clock that counts from the start: 3600 left at
    // second 100 is stored as 3700. 0 means that no reset is pending.
    DailyWheelData.timeToResetWheel = resetSeconds > 0 ? int(SecondsSinceStart()) + resetSeconds : 0;
    hasFreeDailySpin = answer.TryGetBool("is_daily_free_spin_active");
    extraSpinsCount = answer.TryGetInt("free_spins");
    // A video is the last resort, offered only when neither a free nor an extra spin is left.
    canWatchAdForSpin = DailyWheelData.canSpinWheel && !hasFreeDailySpin && extraSpinsCount == 0;

    extraSpinsBlock->SetActive(extraSpinsCount > 0);
    txtExtraSpins->SetText(std::to_string(extraSpinsCount));
    timerBlock->SetActive(!hasFreeDailySpin);
    // The state is requested again after each spin, so a countdown that already runs is left
    // alone. When it reaches its end, it requests the wheel once more.
    if (!hasFreeDailySpin && !timer->IsCounting()) {
        UpdateButton();
        timer->StartCountdown(resetSeconds, this, {this, &DailyWheelController::RequestWheel});
    }

    isAdReadyToWatch = CanWatchAd();
    // The buttons can be settled at once unless a video is needed and none is ready; then the
    // routine settles them when it has finished waiting.
    if (!canWatchAdForSpin || isAdReadyToWatch) {
        UpdateButton();
    } else {
        StartRoutine(WaitForAdToLoad());
    }
    // Only the first answer draws the sectors and the days; later ones refresh the buttons and
    // counters.
    if (std::exchange(isFirstLoad, false)) Populate();
    Ports::onHomeNotificationsChanged();
}

void DailyWheelController::UpdateButton() {
    // The last prize is cleared here, so it stays in view until the state that follows the spin
    // arrives.
    dailyWheelReward->DisableAll();
    const WheelRules::Buttons buttons =
        WheelRules::ButtonsFor({hasFreeDailySpin, extraSpinsCount, canWatchAdForSpin, isAdReadyToWatch});
    btnSpin->SetActive(buttons.spin);
    btnWatchAd->SetActive(buttons.watchAd);
    btnWheel->SetInteractable(buttons.wheelPressable);
    wheelOverlay->SetActive(buttons.overlay);
    sandClock->SetActive(buttons.sandClock);
}

void DailyWheelController::Populate() {
    wheelContent->SetActive(true);
    sliderContent->SetActive(true);
    dailyWheelReward->IsDone = false;
    dailyWheelReward->CheckEnable();
    Translation::SetText(txtCurrentDay, Translate("hud_wheel_day", dayCount));
    for (const Ref<DailyWheelSector>& sector : sectors) sector->UpdateView(dayCount);
    PopulateDaysSlider();
}

void DailyWheelController::PopulateDaysSlider() {
    static constexpr const char* kAmounts[] = {"5", "500", "10", "5", "10", ""};
    std::array<float, 6> markers{};
    const float width = imgSliderFill->node->Size().x;
    // The texts and markers hold six entries, so further day pieces are left untouched.
    for (int index = 0; index < std::min<int>(std::ssize(days), 6); ++index) {
        const int day = WheelRules::MarkerDays[index];
        const std::string dayText = index == 5 ? Translate("hud_wheel_day", "30+") : Translate("hud_wheel_day", day);
        days[index]->Set(dayText, dayCount < day, kAmounts[index]);
        // A marker is its place as a share of the slider's width: 150 on a slider of 600 gives
        // 0.25. A slider without width gives 0 instead of dividing by zero.
        markers[index] = width > 0 ? days[index]->positionX() / width : 0;
    }
    imgSliderFill->SetFillAmount(WheelRules::DaysSliderFill(dayCount, markers));
}

// Spinning

void DailyWheelController::OnWheelClick() {
    // A press on the wheel itself does what the visible button does, and the spin goes before the
    // video.
    if (btnSpin->IsActive()) return OnClickSpin();
    if (btnWatchAd->IsActive()) OnWatchAdClick();
}

void DailyWheelController::OnClickSpin() {
    // The close button goes too, and `RefreshDailyWheelAfterSpin` brings it back.
    for (Node* hidden : {btnSpin->node, btnWatchAd->node, btnClose->node, wheelOverlay.Get()}) hidden->SetActive(false);
    tooltip->OnClickSomewhereElse();
    btnWheel->SetInteractable(false);
    GetSpinWheel();
    if (TutorialData.isEnabled) TutorialData.isDailyWheelSpinClicked = true;
}

void DailyWheelController::GetSpinWheel() {
    // The branches follow the order in which spins are used up: free and extra spins are requested
    // here, while a video's spin has already been granted.
    if (hasFreeDailySpin || extraSpinsCount > 0) {
        // The answer counts after the wheel has gone too.
        WebCom::instance->Request(Forever(), "services/wheel/spin", {},
                                  [wheel = Ref(this)](const Json& answer) {
                                      if (!IsAnswer(answer)) {
                                          // An empty answer counts as a failed spin, so an open
                                          // wheel does not wait for a rotation that will not
                                          // start.
                                          if (wheel) wheel->OnSpinFailed();
                                          return;
                                      }
                                      if (wheel) return wheel->GetSpinWheelDone(answer);
                                      TakeSpinAnswer(answer);
                                  },
                                  {.onFail = {this, &DailyWheelController::OnSpinFailed}});
        AnalyticsManager::LogGenericEvent("DailyWheel_FreeSpin");
    } else if (canWatchAdForSpin) {
        // No request is sent, since the spin comes with the video's own answer through
        // `OnAdWatchedAction`. Clearing the flag keeps the same video from counting twice.
        canWatchAdForSpin = false;
        AnalyticsManager::LogGenericEvent("DailyWheel_AdSpin");
    }
}

void DailyWheelController::OnWatchAdClick() {
    wheelOverlay->SetActive(false);
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedVideo(AdRewardsType::dailywheelspin,
                                                {this, &DailyWheelController::OnAdWatched});
}

void DailyWheelController::OnAdWatched(bool success) {
    // Readiness is read again because the video just shown may have been the only one loaded.
    isAdReadyToWatch = CanWatchAd();
    // Success goes through `OnClickSpin` to hide the buttons and lock the wheel, although the spin
    // itself is already granted.
    if (success) return OnClickSpin();
    if (!isAdReadyToWatch) {
        UpdateButton();
        StartRoutine(WaitForAdToLoad());
    }
}

// Polls for a video up to five times, 1.5 seconds apart, so it gives up after about 7.5 seconds.
// The buttons are updated in either case, and the error appears only if there is still no video.
Routine DailyWheelController::WaitForAdToLoad() {
    loadingCircle->SetActive(true);
    for (int check = 0; check < kAdChecks && !isAdReadyToWatch; ++check) {
        co_await Seconds(kAdCheckInterval);
        isAdReadyToWatch = CanWatchAd();
    }
    UpdateButton();
    loadingCircle->SetActive(false);
    if (!isAdReadyToWatch) GUIManager::instance->ShowErrorPopup(Translate("ad_not_loaded"));
}

// A spin that the server refused, or that never came back, leaves a wheel that can be closed and spun again.
void DailyWheelController::OnSpinFailed() {
    OnEndSpin(false);
}

// Takes the stats first, so they count even when no prize follows, then reads the prize before the
// rotation starts, because `ShowReward` needs it when the wheel stops.
void DailyWheelController::GetSpinWheelDone(const Json& answer) {
    TakeSpinAnswer(answer);
    // Only a refusal hides the reward: another status ends the spin on the last reward read.
    if (!IsAccepted(answer)) return OnEndSpin(!IsRefusal(answer));
    const Json& reward = answer["reward"];
    std::string kind = reward.TryGetString("type");
    // Gifts and items are only wrappers here; the prize's real kind is in their `subType`.
    if (kind == "gift" || kind == "item") kind = reward.TryGetString("subType");
    // A prize that this wheel has no picture for still turns it to its sector, under the last kind it showed.
    ParseReward(kind, reward["amount"]);
    Spin(reward.TryGetInt("sector"));
}

void DailyWheelController::ParseReward(const std::string& type, const Json& amount) {
    // An amount that cannot be read as a whole number becomes 0.
    rewardAmount = ParseInt(amount.Text()).value_or(0);
    if (type == "dollars") rewardType = WheelRewardType::Dollars;
    if (type == "energy") rewardType = WheelRewardType::Energy;
    if (type == "energy_all") rewardType = WheelRewardType::EnergyAll;
    if (type == "emeralds") rewardType = WheelRewardType::Emeralds;
    if (type == "diamonds") rewardType = WheelRewardType::Diamonds;
}

void DailyWheelController::Spin(int sector) {
    // A player that is still running is kept, so two spin sounds do not overlap and
    // `StopSpinSound` has just one to remove.
    if (!spinSoundPlayer)
        spinSoundPlayer = SoundManager::instance->PlayContinuousSound(this, spinSound, kSpinSoundVolume);
    lightsAnimator->SetTrigger("StartSpinning");
    // The rotation starts from where the wheel stands now, brought to a positive angle, so it does
    // not jump before turning.
    StartSpin(WheelRules::TargetAngle(sector), WheelRules::PositiveAngle(wheelRotation->node->Rotation()));
}

void DailyWheelController::StartSpin(float targetDegrees, float fromDegrees) {
    // Both ends are set before the reset, which puts the wheel at the beginning of the new range
    // and not of the previous one.
    wheelRotation->From = fromDegrees;
    wheelRotation->To = targetDegrees;
    wheelRotation->ResetToBeginning();
    wheelRotation->PlayForward();
    // The panel stays up during the rotation and is taken away in `OnEndSpin`.
    blockingPanel->SetActive(true);
}

// The common end of a spin, reached when the rotation finishes and when a spin fails. It undoes
// what the start set up, and `enableRewards` decides whether a prize is shown; the refresh follows
// in both cases.
void DailyWheelController::OnEndSpin(bool enableRewards) {
    SoundManager::instance->PlayOneShot(stopSound);
    lightsAnimator->SetTrigger("StopSpinning");
    btnWatchAd->SetActive(false);
    sandClock->SetActive(false);
    StopSpinSound();
    if (enableRewards) ShowReward();
    blockingPanel->SetActive(false);
    StartRoutine(RefreshDailyWheelAfterSpin());
}

void DailyWheelController::ShowReward() {
    dailyWheelReward->EnableAll();
    switch (rewardType) {
        case WheelRewardType::Dollars: return dailyWheelReward->ShowRewards("Dollars", rewardAmount);
        case WheelRewardType::Energy: return dailyWheelReward->ShowRewards("EnergyPageant", rewardAmount);
        case WheelRewardType::EnergyAll:
            // This prize fills two places, giving the same amount of each energy.
            return dailyWheelReward->ShowRewards("EnergyArena", rewardAmount, "EnergyPageant", rewardAmount);
        case WheelRewardType::Emeralds: return dailyWheelReward->ShowRewards("Emerald", rewardAmount);
        case WheelRewardType::Diamonds:
            // The rating request is only noted here and shown when the wheel closes, so it does
            // not cover the prize.
            if (PlayerData.shouldShowRateUs) showRateUsOnDestroy = true;
            return dailyWheelReward->ShowRewards("Diamonds", rewardAmount);
    }
}

Routine DailyWheelController::RefreshDailyWheelAfterSpin() {
    // The pause leaves the prize in view for three seconds, since the next state answer hides it.
    co_await Seconds(kRefreshDelay);
    btnClose->SetActive(true);
    RequestWheel();
    if (TutorialData.isEnabled) TutorialData.isDailyWheelSpun = true;
}

void DailyWheelController::StopSpinSound() {
    // The end of a spin, the closing and the destruction all come through here, so the player may
    // already be gone. Clearing it lets the next spin start a new sound.
    if (spinSoundPlayer) spinSoundPlayer->Remove();
    spinSoundPlayer = nullptr;
}

// The extra spins' counter explains itself.
void DailyWheelController::OnExtraSpinsWheelClick(Node* target) {
    tooltip->Show(target, "", Translate("daily_wheel_extra_spins_info"), ChildAlignment::Left, TooltipDirection::Right);
}

void DailyWheelController::DestroyMe() {
    if (showRateUsOnDestroy) RateUsPopupController::Instance()->Show();
    StopSpinSound();
    // The home screen behind the popup is brought up to date before the popup goes, since a spin
    // may have changed the stats and the notifications.
    GUIManager::instance->PopulateHud();
    GUIManager::instance->SetHomeNotifications();
    // The node is destroyed in the callback given to `Hide`, so that the popup can be hidden
    // first.
    popupController->Hide({this, [this] { node->Destroy(); }});
}

} // namespace velmora

#pragma once

#include <array>

#include "core/net/WebCom.h"
#include "core/state/DailyWheelData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Box.h"
#include "events/daily_wheel/DailyWheelDay.h"
#include "events/daily_wheel/DailyWheelReward.h"
#include "events/daily_wheel/DailyWheelSector.h"
#include "events/daily_wheel/WheelRules.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"
#include "ui_kit/tooltips/Tooltip.h"

namespace velmora {

enum class WheelRewardType { Dollars = 0, Energy = 1, EnergyAll = 2, Emeralds = 3, Diamonds = 4 };

/// The daily wheel: a free spin a day, the extra spins that the server grants, and one more for a video. The server
/// picks the prize and the sector; the wheel turns to it and shows the day streak's milestones.
class DailyWheelController : public Component, public Receiver<DailyWheelRequest> {
public:
    static constexpr char kTemplate[] = "Prefabs/Panels/DailyWheel";

    /// Back to a wheel that can't be spun, at logout and after a long pause.
    static void Clear() { DailyWheelData.Clear(); }

    void Receive(const DailyWheelRequest&) override { Open(); }
    /// Shows the popup while it loads, and asks for the wheel.
    void Open();
    void DestroyMe();

    void OnWheelClick();
    void OnClickSpin();
    void OnWatchAdClick();
    void OnExtraSpinsWheelClick(Node* target);
    void OnAdWatched(bool success);

    void OnDailyWheelResponse(const Json& answer);
    void GetSpinWheelDone(const Json& answer);
    void GetSpinWheel();
    void UpdateButton();
    void Populate();
    void PopulateDaysSlider();
    void ParseReward(const std::string& type, const Json& amount);
    void Spin(int sector);
    void StartSpin(float targetDegrees, float fromDegrees);
    void OnEndSpin(bool enableRewards);
    /// Its first answer has come, and with it the buttons that she may use.
    bool HasLoaded() const { return !isFirstLoad; }

    // The tutorial blocks around these.
    PIECE(Button, btnSpin);
    PIECE(Button, btnClose);
    // Its bubbles leave these in sight: the rewards of the days to come and the spins in hand.
    PIECE(Node, sliderContent);
    PIECE(Node, extraSpinsBlock);

    int dayCount = 1;
    int extraSpinsCount = 0;
    bool hasFreeDailySpin = false;
    bool canWatchAdForSpin = false;
    bool isAdReadyToWatch = false;
    WheelRewardType rewardType = WheelRewardType::Dollars;
    int rewardAmount = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RequestWheel();
    void OnSpinFailed();
    void ShowReward();
    Routine WaitForAdToLoad();
    Routine RefreshDailyWheelAfterSpin();
    void StopSpinSound();

    PIECE(PopupController, popupController);
    PIECE(Button, btnWatchAd);
    PIECE(Button, btnWheel);
    PIECE(Button, btnExtraSpins);
    PIECES(DailyWheelSector, sectors);
    PIECE(Node, loadingCircle);
    PIECE(DailyWheelReward, dailyWheelReward);
    PIECE(Animator, lightsAnimator);
    PIECE(Label, txtExtraSpins);
    PIECE(Node, wheelContent);
    PIECE(Node, blockingPanel);
    PIECE(Node, timerBlock);
    PIECE(Timer, timer);
    PIECE(Node, sandClock);
    PIECE(Node, wheelOverlay);
    PIECE(Label, txtCurrentDay);
    PIECE(Box, imgSliderFill);
    PIECES(DailyWheelDay, days);
    PIECE(BetweenRotation, wheelRotation);
    PIECE(Tooltip, tooltip);
    PROPERTY(std::string, spinSound, "Sounds/SpinLoop");
    PROPERTY(std::string, stopSound, "Sounds/SpinStop");

    Lifetime requests;
    bool isFirstLoad = true;
    bool showRateUsOnDestroy = false;
    Ref<AudioPlayer> spinSoundPlayer;
};

} // namespace velmora

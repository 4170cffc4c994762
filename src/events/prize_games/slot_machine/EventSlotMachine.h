#pragma once

#include <array>
#include <string>

#include "core/net/TapGuard.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/model/EventGameFrame.h"
#include "events/prize_games/slot_machine/EventSlotMachineSlotSpin.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"
#include "shell/rewards/AnimationParameters.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/texts/RollingNumberEffect.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class EventSlotMachineAnimations;
class EventSlotMachineBuyPopupController;
class EventSlotMachineClawController;
class EventSlotMachinePayTableController;

/// The scene "EventSlotMachine", the game of the events of the type "slot": three rows of five reels that pay event
/// coins and hearts. The coins are spent in the claw machine over it. The server decides every spin.
class EventSlotMachine : public Component {
public:
    static constexpr char eventType[] = "slot";
    static constexpr int DefaultFreeSpinCount = 5;
    /// The shortest time from the start of a spin to the order to stop.
    static constexpr double MinSpinTime = 1.2;
    static inline std::string eventId;

    void SpinSlot();
    void GetJokerPackets();
    void GetMultiplierPackets();
    /// 3 for the top row, 4 for the bottom row.
    void GetExtraRowPackets(int type);
    void GetEventData();
    void SetClawMachineRewardBoughtFlag(bool value) { clawMachineRewardBought = value; }
    void UpdateCoins(bool animateCoins, bool animatePopupCoins);

    bool CanSpin() const { return canSpin; }
    bool IsSpinning() const { return static_cast<bool>(isSpinInProgress); }
    int coinsOwned = 0;
    int freeSpins = 0;
    bool clawMachineRewardBought = false;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDestroy() override;

    void OnEventData(const Json& answer);
    void OnSpinRefresh(const Json& answer);
    void ShowHearts();
    void ShowSpinButtons();
    void ShowExtraRows(const SlotMachineData& data);
    void ShowHeartTimer(const SlotMachineData& data);
    void PlanHeartsNotification();
    void SetSpinButtonsReacting(bool reacting);
    void LetHerSpinAgain();
    void StartHeartTimer(int seconds);
    void OnHeartTimerEnd();
    bool RowPlays(int row) const;
    std::array<Ref<EventSlotMachineSlotSpin>, kSlotColumns> ReelsOf(int row) const;

    /// A spin paid with a heart: the last one shown goes.
    void SpendHeart();
    void SpinSlotConfirm();
    void OnSpinAnswer(const Json& answer);
    Routine StartReels();
    Routine StopReels(SpinAnswer spin);
    Routine StopUnansweredSpin();
    Routine LetHerSpinAgainUnanswered();
    void CelebrateRow(int row, const SpinRowData& data);
    void StopSpinLoop();

    PIECES(EventSlotMachineSlotSpin, SpinRow1);
    PIECES(EventSlotMachineSlotSpin, SpinRow2);
    PIECES(EventSlotMachineSlotSpin, SpinRow3);
    PIECE(RollingNumberEffect, txtCoins);
    PIECE(Label, txtJokers);
    PIECES(Node, freeSpinHearts);
    PIECE(Node, freeSpinCounter);
    PIECE(Timer, txtFreeSpinCounter);
    PIECE(Timer, extraRow1_txtActive);
    PIECE(Timer, extraRow3_txtActive);
    PIECE(Node, extraRow1_Gray);
    PIECE(Node, extraRow3_Gray);
    PIECE(Node, extraRow1_ActiveUntil);
    PIECE(Node, extraRow3_ActiveUntil);
    PIECE(Button, extraRow1_ActiveButton);
    PIECE(Button, extraRow3_ActiveButton);
    PIECE(PriceButton, btnFreeSpin);
    PIECE(PriceButton, btnPaidSpin);
    PIECE(Button, btnJokers);
    PIECE(Button, btnMultiplier);
    PIECE(Button, btnPayTable);
    PIECE(Button, btnClawMachine);
    PIECE(Node, goButtonLoading);
    PIECE(Node, goEventCompleted);
    PIECE(Label, txtEventCompleted);
    PIECES(Label, rewardsWonBoxLabels);
    PIECE(Node, animationCoinsTarger);
    PIECE(Node, animationHeartsTarget);
    PIECE(AnimationParameters, coinsFlight);
    PIECE(AnimationParameters, heartsFlight);
    PIECE(Node, floatingText);
    PIECE(EventSlotMachineAnimations, animacitonController);
    PIECE(EventSlotMachineBuyPopupController, buyPopupController);
    PIECE(EventSlotMachinePayTableController, payTableController);
    PIECE(EventSlotMachineClawController, clawPopupController);
    PROPERTY(SpritePtr, matCoinParticle, {});
    PROPERTY(SpritePtr, matHeartParticle, {});
    PROPERTY(std::string, soundStartSpin, "Sounds/SpinStart");
    PROPERTY(std::string, soundSpinLoop, "Sounds/SpinLoop");
    PROPERTY(std::string, soundStopSpin, "Sounds/SpinStop");

    Price freeSpinPrice;
    int diamondSpinPrice = 0;
    double freeSpinRechargeTime = 0;
    bool isFreeTimerUpdatedFromSpin = false;
    bool extraRow1Active = false;
    bool extraRow3Active = false;
    bool canSpin = false;
    /// Up from the spin's request until the refresh that its stop asks for: answers in between may not end it.
    TapGuard isSpinInProgress;
    /// Whether the spin's answer reached its handler.
    bool isSpinAnswered = false;
    bool isCompleted = false;
    /// The rows whose reels the running spin started, top to bottom; exactly these are told to stop.
    std::array<bool, kSlotRows> rowsStarted = {};
    /// Its emerald question lasts for this visit; the machine never asks before diamonds.
    SpendingPrompt spendingPrompt;
    double spinStartTime = 0;
    bool firstVisit = true;
    EventGameFrame frame;
    Ref<AudioPlayer> sourceSpinLoop;
};

} // namespace velmora

/*
 * Runs the slot machine scene: it shows the machine's state, takes a spin from payment to
 * celebration, and opens the purchase popups. GetEventData and the refresh after a spin both end
 * in OnEventData, which overwrites the local counts with the server's. SpinSlot settles payment,
 * SpinSlotConfirm starts the reels and the request side by side, and OnSpinAnswer hands the result
 * to StopReels. `canSpin` and `isSpinInProgress` together keep a second spin from starting before
 * the first has ended and its refresh is over.
 */
#include "events/prize_games/slot_machine/EventSlotMachine.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/time/Time.h"
#include "events/popup/EventsPopupController.h"
#include "events/prize_games/slot_machine/EventSlotMachineAnimations.h"
#include "events/prize_games/slot_machine/EventSlotMachineBuyPopupController.h"
#include "events/prize_games/slot_machine/EventSlotMachineClawController.h"
#include "events/prize_games/slot_machine/EventSlotMachinePayTableController.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/notifications/NotificationManager.h"
#include "ui_kit/texts/FloatingText.h"

namespace velmora {
namespace {

constexpr float kSpinPerformanceSeconds = 10;
constexpr double kColumnStartGap = 0.05;
constexpr double kBeforeCelebration = 0.5;
constexpr double kAfterSpin = 2;
constexpr float kRollSeconds = 1;
// Columns count from 0, so this is the third reel, from which a row's reward flies.
constexpr int kMiddleColumn = 2;

} // namespace

REGISTER_COMPONENT(EventSlotMachine);

void EventSlotMachine::OnCreate() {
    btnFreeSpin->onClick.Connect(this, &EventSlotMachine::SpinSlot);
    btnPaidSpin->onClick.Connect(this, &EventSlotMachine::SpinSlot);
    btnJokers->onClick.Connect(this, &EventSlotMachine::GetJokerPackets);
    btnMultiplier->onClick.Connect(this, &EventSlotMachine::GetMultiplierPackets);
    extraRow1_ActiveButton->onClick.Connect(this, [this] { GetExtraRowPackets(3); });
    extraRow3_ActiveButton->onClick.Connect(this, [this] { GetExtraRowPackets(4); });
    btnPayTable->onClick.Connect(this, [this] { payTableController->ShowPayTable(); });
    btnClawMachine->onClick.Connect(this, [this] { clawPopupController->OpenClawMachine(); });
    // Both popups get a pointer back to this machine.
    buyPopupController->mainEventController = this;
    clawPopupController->mainEventController = this;
    floatingText->SetActive(false);
    spendingPrompt.shouldDiamondsConfirmationShow = false;
    // The spin buttons stay off until the first accepted answer reaches LetHerSpinAgain, since
    // prices and free spins are unknown before it.
    SetSpinButtonsReacting(false);
}

void EventSlotMachine::OnStarted() {
    // This scene takes its event as it starts, and does nothing more for one of another type.
    const std::optional<std::string> adopted = frame.Adopt(eventType, EventGameFrame::Countdown::Kept);
    if (adopted) eventId = *adopted;
    // The one counted answer is reported by CountAnswer in OnEventData; a refused answer returns
    // before reaching it.
    frame.Start({.countedAnswers = 1}, {this, &EventSlotMachine::GetEventData});
}

void EventSlotMachine::OnDestroy() {
    // Leaving in the middle of a spin would otherwise skip StopReels, which normally ends the
    // looping sound.
    StopSpinLoop();
}

// The machine's state

void EventSlotMachine::GetEventData() {
    WebCom::instance->Request(this, "event/slot/get/data", {}, &EventSlotMachine::OnEventData);
}

void EventSlotMachine::OnEventData(const Json& answer) {
    // Its answers have no status of their own; a first one without the machine's state leaves nothing to play.
    if (frame.AwaitsFirstAnswer() && (IsRefusal(answer) || !answer.Has("coins")))
        return frame.LeaveAfterFailedFirstAnswer(answer);
    // A later one without it, a refusal, keeps what is shown, and the machine turns for her again.
    if (IsRefusal(answer) || !answer.Has("coins")) return LetHerSpinAgain();
    frame.CountAnswer();
    const SlotMachineData data = SlotMachineData::Parse(answer);
    coinsOwned = data.coins;
    // The exchange gives true once, so the first answer sets the coin count at once and later ones
    // roll it. The popup's count rolls only after a claw machine reward was bought.
    UpdateCoins(!std::exchange(firstVisit, false), clawMachineRewardBought);
    txtJokers->SetText(data.jokersLeft);
    freeSpins = data.freeSpins;
    ShowHearts();
    freeSpinPrice = data.freeSpinPrice;
    btnFreeSpin->Show(freeSpinPrice);
    diamondSpinPrice = data.diamondSpinPrice;
    btnPaidSpin->Show({Resource::Diamonds, diamondSpinPrice});
    ShowSpinButtons();
    ShowExtraRows(data);
    ShowHeartTimer(data);
    // Progress and labels are matched by position, as far as both lists reach; 3 owned of 10 reads
    // "3/10".
    for (size_t box = 0; box < data.boxProgress.size() && box < rewardsWonBoxLabels.size(); ++box) {
        const auto [owned, total] = data.boxProgress[box];
        rewardsWonBoxLabels[box]->SetText(std::to_string(owned) + "/" + std::to_string(total));
    }
    // Stored before LetHerSpinAgain could be called, because that method refuses to wake the
    // buttons of a completed event.
    isCompleted = data.isCompleted;
    goEventCompleted->SetActive(isCompleted);
    if (isCompleted) {
        txtEventCompleted->SetText(data.completedText);
        SetSpinButtonsReacting(false);
        btnJokers->SetInteractable(false);
    } else {
        LetHerSpinAgain();
    }
}

void EventSlotMachine::LetHerSpinAgain() {
    // An answer that comes while the reels turn leaves the spin to its own end.
    if (isCompleted || isSpinInProgress) return;
    // Reopens what SpinSlotConfirm closed: the flag, both spin buttons and the loading sign change
    // together.
    canSpin = true;
    SetSpinButtonsReacting(true);
    goButtonLoading->SetActive(false);
}

// Expects `coinsOwned` to be set already. The two counters are chosen separately, and the bought
// flag is cleared once its roll has started, so the next refresh sets the popup's count at once.
void EventSlotMachine::UpdateCoins(bool animateCoins, bool animatePopupCoins) {
    if (animateCoins) {
        txtCoins->UpdateNumber(coinsOwned, kRollSeconds);
    } else {
        txtCoins->UpdateImmediate(coinsOwned);
    }
    if (animatePopupCoins) {
        clawPopupController->txtCoinsAmount->UpdateNumber(coinsOwned, kRollSeconds);
        clawMachineRewardBought = false;
    } else {
        clawPopupController->txtCoinsAmount->UpdateImmediate(coinsOwned);
    }
}

// With 2 free spins, hearts 0 and 1 are lit. More free spins than there are hearts simply light
// the whole set.
void EventSlotMachine::ShowHearts() {
    for (size_t heart = 0; heart < freeSpinHearts.size(); ++heart)
        freeSpinHearts[heart]->SetActive(static_cast<int>(heart) < freeSpins);
}

// The free and paid buttons take turns on the same count. It must not be negative, since then
// neither would show.
void EventSlotMachine::ShowSpinButtons() {
    btnFreeSpin->node->SetActive(freeSpins > 0);
    btnPaidSpin->node->SetActive(freeSpins == 0);
}

void EventSlotMachine::ShowExtraRows(const SlotMachineData& data) {
    // One routine serves both extra rows: a missing entry greys the row and offers it for sale,
    // and a listed one turns it on. The references let it write each row's own flag and widgets.
    const auto show = [this](const std::optional<ExtraRowTime>& row, bool& active, Node& gray, Node& activeUntil,
                             Button& buy, Timer& timer) {
        active = row.has_value();
        gray.SetActive(!active);
        buy.node->SetActive(!active);
        // An unlimited row plays without a countdown. A timed one with 59.2 s left counts 60,
        // since rounding up keeps the refresh from asking before the row has run out.
        const bool isTimed = active && !row->unlimited && row->seconds > 0;
        activeUntil.SetActive(isTimed);
        // A row that the answer no longer lists stops its countdown too, so that it greys and no longer plays.
        timer.StopCountdown();
        // Its end asks for the data again, which tells whether the row still plays.
        if (isTimed)
            timer.StartCountdown(static_cast<int>(std::ceil(row->seconds)), this, {this, [this] { GetEventData(); }});
    };
    show(data.extraRow1, extraRow1Active, *extraRow1_Gray, *extraRow1_ActiveUntil, *extraRow1_ActiveButton,
         *extraRow1_txtActive);
    show(data.extraRow3, extraRow3Active, *extraRow3_Gray, *extraRow3_ActiveUntil, *extraRow3_ActiveButton,
         *extraRow3_txtActive);
}

// Needs `freeSpins` from the same answer to be stored first, as the notification is planned from
// it. Without a next heart there is nothing to wait for, so the planned notification is cancelled.
void EventSlotMachine::ShowHeartTimer(const SlotMachineData& data) {
    freeSpinCounter->SetActive(false);
    freeSpinRechargeTime = data.freeSpinRechargeTime;
    if (!data.hasFreeSpinInterval) return;
    if (!data.nextHeartIn) {
        return NotificationManager::CancelNotificationByType(NotificationType::EventSlotMachineSpinsRecharged);
    }
    // A countdown started by a spin's answer is left running instead of being restarted by the
    // refresh that follows.
    if (!isFreeTimerUpdatedFromSpin) StartHeartTimer(static_cast<int>(std::ceil(*data.nextHeartIn)));
    // Asks the timer itself, because a wait of 0 seconds starts no countdown and must not show an
    // empty counter.
    freeSpinCounter->SetActive(txtFreeSpinCounter->IsCounting());
    PlanHeartsNotification();
}

// A running countdown is stopped first, so a new one replaces it; 0 or less leaves the timer
// stopped.
void EventSlotMachine::StartHeartTimer(int seconds) {
    txtFreeSpinCounter->StopCountdown();
    if (seconds > 0) txtFreeSpinCounter->StartCountdown(seconds, this, {this, &EventSlotMachine::OnHeartTimerEnd});
}

void EventSlotMachine::OnHeartTimerEnd() {
    // Cleared before the request, or ShowHeartTimer would take the finished countdown for a
    // running one and start none for the next heart.
    isFreeTimerUpdatedFromSpin = false;
    GetEventData();
}

void EventSlotMachine::PlanHeartsNotification() {
    if (!txtFreeSpinCounter->IsCounting()) return;
    const double full =
        SlotRules::SecondsUntilHeartsFull(txtFreeSpinCounter->SecondsLeft(), freeSpinRechargeTime, freeSpins);
    // The notification is planned only if the hearts fill before the event ends; later than that
    // she could no longer use them.
    if (full < frame.TimeLeftUntilEndOfEvent())
        NotificationManager::ScheduleEventSlotMachineSpinsRecharged(static_cast<int>(full), eventId);
}

void EventSlotMachine::SetSpinButtonsReacting(bool reacting) {
    btnFreeSpin->SetInteractable(reacting);
    btnPaidSpin->SetInteractable(reacting);
}

// A spin

bool EventSlotMachine::RowPlays(int row) const {
    // An extra row plays while its flag is set or its countdown still runs. The middle row has no
    // condition.
    if (row == 0) return extraRow1Active || extraRow1_txtActive->IsCounting();
    if (row == 2) return extraRow3Active || extraRow3_txtActive->IsCounting();
    return true;
}

// Row 0 gives the first list, row 1 the second and other values the third. A list shorter than the
// columns leaves empty references, so callers test each reel before using it.
std::array<Ref<EventSlotMachineSlotSpin>, kSlotColumns> EventSlotMachine::ReelsOf(int row) const {
    const std::vector<Ref<EventSlotMachineSlotSpin>>& reels = row == 0 ? SpinRow1 : row == 1 ? SpinRow2 : SpinRow3;
    std::array<Ref<EventSlotMachineSlotSpin>, kSlotColumns> chosen;
    for (size_t column = 0; column < chosen.size() && column < reels.size(); ++column) chosen[column] = reels[column];
    return chosen;
}

// Chooses how the spin is paid. With no free spins left it takes diamonds, or tells her how many
// are missing; above DefaultFreeSpinCount it starts without a prompt; from 1 up to that count the
// free spin's own price goes through the spending prompt.
void EventSlotMachine::SpinSlot() {
    if (!canSpin || isSpinInProgress) return;
    if (freeSpins == 0) {
        const Price paid{Resource::Diamonds, diamondSpinPrice};
        if (!paid.IsAffordable()) return GUIManager::instance->ShowNotEnoughtDiamonds(paid.Missing());
        return SpinSlotConfirm();
    }
    if (freeSpins > DefaultFreeSpinCount) return SpinSlotConfirm();
    // Only dollars and emeralds are checked here; any other currency is the server's to settle.
    spendingPrompt.Pay(freeSpinPrice, Tests::Dollars | Tests::Emeralds, {this, &EventSlotMachine::SpendHeart});
}

void EventSlotMachine::SpendHeart() {
    // Must run before SpinSlotConfirm lowers the count: with 3 free spins it turns off heart 2,
    // the last one lit.
    if (freeSpins >= 1 && freeSpins <= DefaultFreeSpinCount) freeSpinHearts.at(freeSpins - 1)->SetActive(false);
    SpinSlotConfirm();
}

void EventSlotMachine::SpinSlotConfirm() {
    // Checked again because the spending prompt may have stood between the tap and this call.
    if (!canSpin || isSpinInProgress) return;
    GUIManager::instance->SetPerformance(Performance::High, kSpinPerformanceSeconds);
    canSpin = false;
    isSpinInProgress.Set();
    // Lowered ahead of the answer, which replaces it if it names the spins left. A paid spin
    // starts from 0 and stays there.
    freeSpins = std::max(0, freeSpins - 1);
    SetSpinButtonsReacting(false);
    goButtonLoading->SetActive(true);
    StartRoutine(StartReels());
    animacitonController->StartEffect(2);
    // Reset before the request goes out, so that StopUnansweredSpin judges this spin and not the
    // one before.
    isSpinAnswered = false;
    WebCom::instance->Request(this, "event/slot/spin/slot", {}, &EventSlotMachine::OnSpinAnswer,
                              {.onEnd = {this, [this] { StartRoutine(StopUnansweredSpin()); }}});
}

// An answer that never reaches the handler, an empty one, stops the reels as an answer without rows does, so that
// the spin still ends in the data refresh. The request ends just before its handler runs, so this looks a frame on.
Routine EventSlotMachine::StopUnansweredSpin() {
    co_await NextFrame();
    if (!isSpinAnswered) OnSpinAnswer(Json{});
}

Routine EventSlotMachine::StartReels() {
    SoundManager::instance->PlayOneShot(soundStartSpin);
    spinStartTime = Time::SinceStart();
    // Which rows turn is fixed for the whole spin. A row whose time runs out midway is still
    // stopped and celebrated, and one bought midway is not.
    for (int row = 0; row < kSlotRows; ++row) rowsStarted[row] = RowPlays(row);
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            if (const Ref<EventSlotMachineSlotSpin> reel = ReelsOf(row)[column]; rowsStarted[row] && reel)
                reel->StartSpin();
        }
        co_await Seconds(kColumnStartGap);
    }
    // The reference is about to be overwritten, so a loop it still held could no longer be
    // stopped.
    StopSpinLoop();
    sourceSpinLoop = SoundManager::instance->PlayContinuousSound(this, soundSpinLoop, 1);
}

// Takes a real answer or the empty one from StopUnansweredSpin. Without spins left in it the
// locally lowered count stands, and the reels are stopped in either case.
void EventSlotMachine::OnSpinAnswer(const Json& answer) {
    isSpinAnswered = true;
    GUIManager::instance->UpdatePlayerResources();
    const SpinAnswer spin = SpinAnswer::Parse(answer);
    if (spin.spinsLeft) {
        freeSpins = *spin.spinsLeft;
        if (freeSpins != DefaultFreeSpinCount) EventsPopupController::UpdateEventNotification(eventId, false);
        ShowHearts();
        ShowSpinButtons();
    }
    // Starts the wait for a spent heart only while no counter shows. The flag keeps the coming
    // refresh from restarting it, and that refresh is also what makes the counter visible.
    if (spin.freeSpinInterval && !freeSpinCounter->IsActiveInTree()) {
        StartHeartTimer(static_cast<int>(std::ceil(*spin.freeSpinInterval)));
        isFreeTimerUpdatedFromSpin = true;
    }
    StartRoutine(StopReels(spin));
}

// The answer is taken by value, because the routine goes on after OnSpinAnswer and its local copy
// have ended.
Routine EventSlotMachine::StopReels(SpinAnswer spin) {
    // A quick answer must not cut the spin short: if it comes after 0.4 s, the routine waits
    // MinSpinTime less 0.4 s.
    if (const double passed = Time::SinceStart() - spinStartTime; passed < MinSpinTime)
        co_await Seconds(MinSpinTime - passed);
    StopSpinLoop();
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            if (const Ref<EventSlotMachineSlotSpin> reel = ReelsOf(row)[column]; rowsStarted[row] && reel)
                reel->StopSpinAt(spin.rows[row].spinData[column]);
        }
    }
    SoundManager::instance->PlayOneShot(soundStopSpin);
    // A row that did not turn shows no win, whatever the answer says of it.
    bool hasWon = false;
    for (int row = 0; row < kSlotRows; ++row) hasWon = hasWon || (rowsStarted[row] && spin.rows[row].HasWon());
    if (hasWon) {
        co_await Seconds(kBeforeCelebration);
        animacitonController->StartEffect(3);
        for (int row = 0; row < kSlotRows; ++row) {
            if (rowsStarted[row] && spin.rows[row].HasWon()) CelebrateRow(row, spin.rows[row]);
        }
    } else {
        animacitonController->StartEffect(3);
    }
    // Leaves time for the flights and floating text before the refresh replaces the counts that
    // CelebrateRow raised.
    co_await Seconds(kAfterSpin);
    // The spin ends however the refresh does: without its data she spins again on what the machine showed.
    WebCom::instance->Request(this, "event/slot/get/data", {}, &EventSlotMachine::OnSpinRefresh,
                              {.onEnd = {this, [this] {
                                             // Released as the request ends, just before its
                                             // handler, because LetHerSpinAgain turns back while
                                             // the spin is in progress.
                                             isSpinInProgress.Release();
                                             StartRoutine(LetHerSpinAgainUnanswered());
                                         }}});
}

// A frame on, once an answer has had its say: a completed event keeps its buttons still.
Routine EventSlotMachine::LetHerSpinAgainUnanswered() {
    co_await NextFrame();
    LetHerSpinAgain();
}

void EventSlotMachine::OnSpinRefresh(const Json& answer) {
    OnEventData(answer);
}

// Plays one winning row: the winning reels animate, then a heart or coins fly from the middle
// reel. Without that reel there is no starting point, and no reward is counted here.
void EventSlotMachine::CelebrateRow(int row, const SpinRowData& data) {
    const std::array<Ref<EventSlotMachineSlotSpin>, kSlotColumns> reels = ReelsOf(row);
    for (const int column : data.WinningColumns()) {
        if (reels[column]) reels[column]->AnimateWin();
    }
    const Ref<EventSlotMachineSlotSpin> middle = reels[kMiddleColumn];
    if (!middle) return;
    const Vec2 start = middle->node->WorldPosition();
    if (data.WinsHeart()) {
        // The count rises at once, but the heart is lit by ShowHearts when the flight calls back.
        ++freeSpins;
        RewardAnimations::Instance->StartRewardAnimation(*heartsFlight, start, 1,
                                                         IconsManager::GetMaterial(matHeartParticle), LerpType::Lerp,
                                                         {this, &EventSlotMachine::ShowHearts});
        return;
    }
    // Reward text that is not a number counts as 0 coins here, while the floating text still shows
    // it as it came. The refresh after the spin sets the total from the server.
    const int coins = ParseInt(data.reward).value_or(0);
    coinsOwned += coins;
    RewardAnimations::Instance->StartRewardAnimation(*coinsFlight, start, coins,
                                                     IconsManager::GetMaterial(matCoinParticle), LerpType::Lerp,
                                                     {this, &EventSlotMachine::ShowHearts});
    // Beside the reels rather than among them, whose row lays out its children.
    Node* copy = Utilities::AddChild(floatingText->Parent(), floatingText.Get());
    // The original is kept hidden from OnCreate on, so the copy has to be switched on.
    copy->SetActive(true);
    copy->SetWorldPosition(start);
    if (auto* text = copy->GetInChildren<FloatingText>()) text->PopulateFloatingText(data.reward);
}

void EventSlotMachine::StopSpinLoop() {
    // The reference is emptied as it is read, so calling this again, or before a loop has started,
    // does nothing.
    if (const Ref<AudioPlayer> loop = std::exchange(sourceSpinLoop, {})) loop->Stop();
}

// Purchases

void EventSlotMachine::GetJokerPackets() {
    buyPopupController->Open(EventSlotMachineBuyPopupController::Jokers);
}

void EventSlotMachine::GetMultiplierPackets() {
    buyPopupController->Open(EventSlotMachineBuyPopupController::Multiplier);
}

// The type goes straight to the popup: OnCreate passes 3 for the first extra row's button and 4
// for the other.
void EventSlotMachine::GetExtraRowPackets(int type) {
    buyPopupController->Open(type);
}

} // namespace velmora

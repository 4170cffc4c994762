/*
 * Runs the fashion machine's board: the reels' spin, the lit cells, the win animation and the
 * buttons for spinning and for a new game. UpdateSpinGameElements stores the result, StartSpin
 * sets the reels going, StopSpin allows them to stop, and OnFrame notices when the last one has.
 * Three flags, isSpinningActive, isAnimatingActive and isSpinAvailable, decide whether the spin
 * panel is up, and their setters bring the buttons up to date. The same code serves the party
 * planning machine, which ResetGame treats differently.
 */
#include "events/prize_games/fashion_machine/board/FashionMachineGame.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/state/records/Price.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

namespace {

// Text that is no number reads as 0, which on the board means a collected cell and on a reel means
// nothing to match.
int IntOf(const Json& value) {
    return ParseInt(value.Text()).value_or(0);
}

// A wrong count is only logged. The loops in this class therefore check the real sizes before they
// index.
void CheckCount(size_t found, int expected, const char* what) {
    if (static_cast<int>(found) == expected) return;
    Log::Error("Incorrect number of {} elements. Expecting {}, but found {}.", what, expected, found);
}

} // namespace

REGISTER_COMPONENT(FashionMachineGame);

void FashionMachineGame::OnCreate() {
    CheckCount(boardGameElements.size(), cellCount, "game");
    CheckCount(spinGameElements.size(), gridSize, "spin");
}

void FashionMachineGame::OnStarted() {
    IsAnimatingActive(false);
    IsSpinningActive(false);
    isInitialLoadOfGameDone = false;
    // One zero for each reel, so nothing is matched before the first result.
    spinCurrentValues.assign(gridSize, 0);
    for (int i = 0; i < static_cast<int>(boardGameElements.size()); ++i) {
        // Row by row: cell 13 is row 2, column 3, the same order that HighlightCells uses.
        boardGameElements[i]->positionRow = i / gridSize;
        boardGameElements[i]->positionCol = i % gridSize;
    }
}

void FashionMachineGame::OnFrame() {
    if (!isSpinningActive) return;
    // One reel still turning keeps the whole spin active; only when all have stopped does the
    // state change, once, because the flag tested above is then off.
    for (const Ref<SpinGameElement>& reel : spinGameElements)
        if (reel->IsSpinning()) return;
    IsSpinningActive(false);
    StopLoopSound();
}

void FashionMachineGame::OnDestroy() {
    StopLoopSound();
}

void FashionMachineGame::StopLoopSound() {
    if (soundSource) soundSource->Remove();
    // Emptied so that a second call does nothing and StartSpin knows that it must start a new
    // sound.
    soundSource = {};
}

void FashionMachineGame::CheckForMatchingNumbers() {
    // Cells without a view stay 0 and so count as collected.
    std::array<int, cellCount> cells{};
    for (int i = 0; i < cellCount && i < static_cast<int>(boardGameElements.size()); ++i)
        cells[i] = boardGameElements[i]->value;
    const std::array<CellLook, cellCount> looks = HighlightCells(cells, spinCurrentValues);
    for (int i = 0; i < cellCount && i < static_cast<int>(boardGameElements.size()); ++i) {
        BoardGameElement& cell = *boardGameElements[i];
        if (looks[i] == CellLook::Collected) continue;
        // Clears the last spin's marking before the new one is set. Collected cells were skipped
        // above, as this would turn them back to their numbered face.
        cell.ChangeToDefault(false);
        if (looks[i] == CellLook::Marked) cell.ChangeToMarked(cell.value);
        // Any negative value makes the number blink, so the mini joker's stands for both jokers
        // here.
        if (looks[i] == CellLook::Blinking) cell.ChangeToMarked(miniJokerValue);
    }
}

void FashionMachineGame::IsSpinningActive(bool value) {
    // Worked out before the flag is overwritten. Passing false while nothing spins, as OnStarted
    // does, is no stop and gives no joker message.
    const bool hasStopped = isSpinningActive && !value;
    isSpinningActive = value;
    // Cells are lit only at rest. During a spin they keep the marking from the result before,
    // although spinCurrentValues may already hold the new one.
    if (!value) CheckForMatchingNumbers();
    if (hasStopped) SayWhatJokersLight();
    ManageSpinButtonsVisability();
    ManageNewGameButtonVisability();
}

// A joker that the reels stop on leaves the spin buttons away until a lit number is taken, and the lit numbers only
// blink: the words say that the joker lights them, and that a tap on one of them goes on.
void FashionMachineGame::SayWhatJokersLight() {
    const auto holds = [this](int joker) {
        return std::find(spinCurrentValues.begin(), spinCurrentValues.end(), joker) != spinCurrentValues.end();
    };
    // The super joker is asked first and returns, so with both kinds on the reels only its message
    // appears; it lights every column anyway.
    if (holds(superJokerValue))
        return GUIManager::instance->ShowNotification(Translate("FashionMachine_SuperJokerStopped"));
    if (holds(miniJokerValue)) GUIManager::instance->ShowNotification(Translate("FashionMachine_MiniJokerStopped"));
}

void FashionMachineGame::IsAnimatingActive(bool value) {
    isAnimatingActive = value;
    ManageSpinButtonsVisability();
    ManageNewGameButtonVisability();
}

void FashionMachineGame::IsSpinAvailable(bool value) {
    isSpinAvailable = value;
    ManageSpinButtonsVisability();
}

void FashionMachineGame::IsNewGameButtonActive(bool value) {
    isNewGameButtonActive = value;
    ManageNewGameButtonVisability();
}

void FashionMachineGame::ResetGame() {
    // The flags are written directly, not through their setters, which would show or hide buttons
    // in the middle of the reset.
    isSpinningActive = false;
    isAnimatingActive = false;
    isSpinAvailable = false;
    isNewGameButtonActive = false;
    if (!isPartyPlanningMachine) {
        // With this off, the next available spin goes through ShowSpinButtons again and chooses
        // the buttons anew.
        areSpinButtonsActive = false;
        isNewGameFree = false;
        isFirstSpinFilled = false;
        // Lets UpdateBoardGameElements fill the board again. The party planning machine does not
        // clear it here.
        isInitialLoadOfGameDone = false;
        newFreeGameButton->SetActive(false);
        newPaidGameButton->SetActive(false);
        spinPanelAnimator->Play("ShowSpin");
    }
    spinCurrentValues.assign(gridSize, 0);
    for (const Ref<BoardGameElement>& cell : boardGameElements) {
        cell->ChangeToDefault(isPartyPlanningMachine);
        // The party's cells may still turn over, but a flip no longer sets them to 0 or to the
        // picture face.
        if (isPartyPlanningMachine) cell->stopMidFlipChanges = true;
    }
    if (!isPartyPlanningMachine) return;
    for (const Ref<SpinGameElement>& reel : spinGameElements) reel->ResetView();
}

void FashionMachineGame::UpdateBoardGameElements(const Json& grid) {
    // The grid is taken only once per game. Later answers are ignored here, so that they cannot
    // overwrite cells that have changed since.
    if (isInitialLoadOfGameDone) return;
    const Json::List& values = grid.Items();
    for (size_t i = 0; i < values.size() && i < boardGameElements.size(); ++i) {
        const int value = IntOf(values[i]);
        // Zero marks a cell that was collected earlier: it goes straight to its picture face,
        // without a flip.
        if (value == 0) boardGameElements[i]->ChangeToFlippedState();
        boardGameElements[i]->SetValue(value);
    }
    isInitialLoadOfGameDone = true;
}

void FashionMachineGame::UpdateSpinGameElements(const Json& spin) {
    const Json::List& values = spin.Items();
    // Grows the list when it is shorter than the answer, so that the writes below stay in range.
    if (spinCurrentValues.size() < values.size()) spinCurrentValues.assign(values.size(), 0);
    for (int c = 0; c < gridSize && c < static_cast<int>(values.size()); ++c) {
        spinCurrentValues[c] = IntOf(values[c]);
        // The value is already stored, so matching still works for a column that has no reel view.
        if (c >= static_cast<int>(spinGameElements.size())) continue;
        spinGameElements[c]->selectedNumber = spinCurrentValues[c];
        // Only the first result is written straight onto the resting reel, since no spin has
        // brought it there. Later ones just set selectedNumber.
        if (!isFirstSpinFilled) spinGameElements[c]->RestingPart().SetNumber(spinCurrentValues[c]);
    }
    isFirstSpinFilled = true;
}

void FashionMachineGame::StartSpin() {
    GUIManager::instance->SetPerformance(Performance::High);
    // From here on OnFrame watches the reels, and the setter takes the spin panel away.
    IsSpinningActive(true);
    // An existing loop is kept: a second one would replace the only reference, and StopLoopSound
    // could no longer remove the first.
    if (!soundSource) soundSource = SoundManager::instance->PlayContinuousSound(this, soundSpiningLoop, 0.7f);
    for (const Ref<SpinGameElement>& reel : spinGameElements) reel->StartSpin();
    // Has to be done by hand, because ManageNewGameButtonVisability does nothing during a spin and
    // would leave them on show.
    newFreeGameButton->SetActive(false);
    newPaidGameButton->SetActive(false);
}

void FashionMachineGame::StopSpin() {
    // Only gives leave to stop. The spin counts as over when OnFrame finds no reel spinning.
    for (const Ref<SpinGameElement>& reel : spinGameElements) reel->stopIsAvailable = true;
}

// The tapped button decides both the currency and the kind passed to `send`. A button that is none
// of the three paid ones counts as the free spin, so nothing is charged for it.
void FashionMachineGame::PayForSpin(Button* button, SpinPrices prices, Callback<std::string> send) {
    // Both captures are copies, since the action may run after this method has returned; `kind`
    // points to a constant that lives as long as the program.
    const auto sendAs = [this, send](const char* kind) { return Action{this, [send, kind] { send(kind); }}; };
    if (button == dollarSpinButton.Get()) {
        PayOrTopUp({Resource::Dollars, prices.dollars}, Tests::Dollars, sendAs(kDollarSpin));
    } else if (button == energySpinButton.Get()) {
        // Energy does not go through PayOrTopUp: the spin is sent at once if the check passes, and
        // otherwise not at all.
        if (GUIManager::instance->ValidateSpendingArenaEnergy(prices.energy)) send(kEnergySpin);
    } else if (button == diamondSpinButton.Get()) {
        PayOrTopUp({Resource::Diamonds, prices.diamonds}, Tests::Diamonds, sendAs(kDiamondSpin));
    } else {
        send(kFreeSpin);
    }
}

FashionMachineGame::WinLines FashionMachineGame::ReadWinLines(const Json& animate) {
    WinLines won;
    for (const Json& entry : animate.Items()) {
        std::vector<int> line;
        // An unreadable index becomes -1, which AnimateWinCombination skips. With 0 it would light
        // the first cell instead. So "0", "6", "x" gives {0, 6, -1}.
        for (const Json& index : entry["line"].Items()) line.push_back(ParseInt(index.Text()).value_or(-1));
        won.lines.push_back(std::move(line));
        // Pushed together with its line, so that rewards[i] belongs to lines[i].
        won.rewards.push_back(entry["reward"].Text());
    }
    return won;
}

// Lights the lines one after another: the cells of a line one by one, then all fading together,
// then its reward flies off. The lists are taken by value because the routine outlives the call
// that started it, and references could dangle after the first wait.
Routine FashionMachineGame::AnimateWinCombination(std::vector<std::string> rewards,
                                                  std::vector<std::vector<int>> winElements) {
    // Keeps the spin and new game buttons from coming up until the last line is done.
    IsAnimatingActive(true);
    co_await Seconds(TimeBeforeWinAnimationStarts);
    for (size_t line = 0; line < winElements.size(); ++line) {
        for (int index : winElements[line]) {
            if (index < 0 || index >= static_cast<int>(boardGameElements.size())) continue;
            boardGameElements[index]->SetFlashyBackground();
            SoundManager::instance->PlayOneShot(soundRewardAnimation);
            co_await Seconds(TimeBewteenAnimationLightUpOfElements);
        }
        // A second pass, so that the line fades as one. Each cell hides its own background when
        // its fade ends.
        for (int index : winElements[line])
            if (index >= 0 && index < static_cast<int>(boardGameElements.size()))
                boardGameElements[index]->ActivateAlphaAnimation();
        co_await Seconds(TimeWaitForFlashingAnimation);
        // A line without a matching reward still flashes. The flight is not waited for, so the
        // next line can start, or the buttons return, while it is under way.
        if (line < rewards.size()) FlyReward(rewards[line]);
    }
    IsAnimatingActive(false);
}

void FashionMachineGame::FlyReward(const std::string& reward) {
    itemBindReward->Bind(reward, atlas.Get());
    cgReward->SetAlpha(1);
    // Shown before the flight starts, and hidden again by OnRewardFlown. In between, its active
    // state is how ShowSpinButtons can tell that a reward is flying.
    cgReward->SetActive(true);
    const FlightTimes times{.showDuration = 0.3f,
                            .hoverDuration = 0.7f,
                            .movementDuration = 1,
                            .targetScaleDuration = 0.1f,
                            .hideDuration = 0.1f};
    RewardAnimations::Instance->TargetReward(cgReward, shopsButtonIcon, node->WorldPosition(), times, {},
                                             {this, &FashionMachineGame::OnRewardFlown});
}

void FashionMachineGame::OnRewardFlown() {
    cgReward->SetActive(false);
    // High performance is given up only when nothing else moves. If the reward lands during a spin
    // or another line, this is left to a later landing or to ShowSpinButtons.
    if (!isAnimatingActive && !isSpinningActive) GUIManager::instance->SetPerformance(Performance::Optimized);
}

void FashionMachineGame::ShowSpinButtons() {
    // A reward in flight still needs the high setting; OnRewardFlown lowers it afterwards.
    if (!cgReward->IsActive()) GUIManager::instance->SetPerformance(Performance::Optimized);
    // All four go off first, so that a change from free to paid spins leaves no old button behind.
    freeSpinButton->SetActive(false);
    dollarSpinButton->SetActive(false);
    energySpinButton->SetActive(false);
    diamondSpinButton->SetActive(false);
    bottomRectangle->SetActive(true);
    if (freeSpinsCount >= 1)
        freeSpinButton->SetActive(true);
    else
        ShowPaidSpin();
    ManageNewGameButtonVisability();
}

void FashionMachineGame::ShowPaidSpin() {
    // Zero free spins is passed because the caller has ruled them out. With 0 dollar spins and 2
    // energy spins, energy and diamonds are shown.
    const SpinButtonsShown shown = ChooseSpinButtons(0, dollarSpinsCount, energySpinsCount);
    diamondSpinButton->SetActive(shown.diamonds);
    energySpinButton->SetActive(shown.energy);
    dollarSpinButton->SetActive(shown.dollars);
}

void FashionMachineGame::ToggleNewGameButton() {
    // One of the two buttons is always on and the other off. A game not marked as free but with
    // price 0 still gets the free button; with price 30 it gets the paid one.
    const bool isPaid = IsNewGamePaid(isNewGameFree, newPaidGamePrice);
    newFreeGameButton->SetActive(!isPaid);
    newPaidGameButton->SetActive(isPaid);
    if (isPaid) ToggleNewGameCurrencyImage(newGamePriceCurrencyIndex);
}

void FashionMachineGame::ToggleNewGameCurrencyImage(int index) {
    // Only dollars, emeralds and diamonds have an icon here; another code keeps the one shown.
    const Resource currency =
        index >= 1 && index <= 3 ? static_cast<Resource>(index) : newPaidGameButton->Shown().currency;
    // The price is refreshed even when the currency is kept: code 7 with price 30 shows 30 beside
    // the icon already there.
    newPaidGameButton->Show({currency, newPaidGamePrice});
}

void FashionMachineGame::MakeSpinButtonsInteractable(bool on) {
    for (Button* button :
         {freeSpinButton.Get(), dollarSpinButton.Get(), energySpinButton.Get(), diamondSpinButton.Get()})
        button->SetInteractable(on);
}

void FashionMachineGame::ShowSpinPanel(bool show) {
    // The grid's spin elements and the button panel take turns: one is off while the other is
    // shown.
    goGridSpinElements->SetActive(!show);
    spinPanelAnimator->Play(show ? "ShowSpin" : "HideSpin");
    // Remembered so that ManageSpinButtonsVisability plays each animation only on a change.
    areSpinButtonsActive = show;
}

void FashionMachineGame::ManageSpinButtonsVisability() {
    // All three conditions must hold. The setters may run in any order, since each of them comes
    // back here and the panel opens with the last one to fit.
    const bool wantsPanel = isSpinAvailable && !isSpinningActive && !isAnimatingActive;
    if (wantsPanel) {
        // Already up: opening it again would replay the animation.
        if (areSpinButtonsActive) return;
        ShowSpinButtons();
        ShowSpinPanel(true);
    } else if (areSpinButtonsActive) {
        ShowSpinPanel(false);
    }
}

void FashionMachineGame::ManageNewGameButtonVisability() {
    // Only brings a button up and never takes both away, so clearing isNewGameButtonActive alone
    // leaves the shown one in place.
    if (!isSpinningActive && !isAnimatingActive && isNewGameButtonActive) ToggleNewGameButton();
}

} // namespace velmora

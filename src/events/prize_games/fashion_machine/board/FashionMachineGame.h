#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/graphics/Group.h"
#include "events/prize_games/fashion_machine/board/BoardGameElement.h"
#include "events/prize_games/fashion_machine/board/BoardRules.h"
#include "events/prize_games/fashion_machine/board/SpinGameElement.h"
#include "ui_kit/pictures/AtlasLoader.h"
#include "ui_kit/pictures/SpriteItemBind.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

/// The fashion machine's board: 25 numbered cells under five reels, the spin and new-game buttons and the win lines.
///
/// It asks the server nothing and decides nothing beyond weighing a spin's price. Its controller (the machine's scene,
/// or the party planning's food step with its own copy) fills it from answers and calls the operations below;
/// `isPartyPlanningMachine` changes only what a reset does.
class FashionMachineGame : public Component {
public:
    /// Lights the cells that the reels let the player collect.
    void CheckForMatchingNumbers();
    void SayWhatJokersLight();

    bool IsSpinningActive() const { return isSpinningActive; }
    void IsSpinningActive(bool value);
    bool IsAnimatingActive() const { return isAnimatingActive; }
    void IsAnimatingActive(bool value);
    bool IsSpinAvailable() const { return isSpinAvailable; }
    void IsSpinAvailable(bool value);
    bool IsNewGameButtonActive() const { return isNewGameButtonActive; }
    void IsNewGameButtonActive(bool value);
    bool IsNewGameFree() const { return isNewGameFree; }
    void IsNewGameFree(bool value) { isNewGameFree = value; }

    void ResetGame();
    /// Fills the cells once a game, from 25 values.
    void UpdateBoardGameElements(const Json& grid);
    /// Sets the reels' values, which they show at their next stop (at once, the first time in a game).
    void UpdateSpinGameElements(const Json& spin);
    /// Sends the spin that `button` asks for, by its kind, once she can pay for it: dollars and diamonds are weighed
    /// against her balance, with a top-up offered where they fall short, and energy by the energy panel's check. Any
    /// button other than the paid ones is the free spin, sent at once.
    void PayForSpin(Button* button, SpinPrices prices, Callback<std::string> send);
    void StartSpin();
    /// Lets the reels stop on their values.
    void StopSpin();
    /// The lines that a mark won, read from the answer's "animate" list in its order: a reward picture and the cell
    /// indexes of each line.
    struct WinLines {
        std::vector<std::string> rewards;
        std::vector<std::vector<int>> lines;
    };
    static WinLines ReadWinLines(const Json& animate);
    /// One reward picture and one list of cell indexes for each line; the caller runs the routine on its own node.
    Routine AnimateWinCombination(std::vector<std::string> rewards, std::vector<std::vector<int>> winElements);
    void ShowSpinButtons();
    void ShowPaidSpin();
    void ToggleNewGameButton();
    void ToggleNewGameCurrencyImage(int index);
    void MakeSpinButtonsInteractable(bool on);
    void ManageSpinButtonsVisability();
    void ManageNewGameButtonVisability();

    PIECES(BoardGameElement, boardGameElements);
    PIECES(SpinGameElement, spinGameElements);
    std::vector<int> spinCurrentValues;

    bool areSpinButtonsActive = true;
    bool isFirstSpinFilled = false;
    bool isInitialLoadOfGameDone = false;
    bool isPartyPlanningMachine = false;

    int freeSpinsCount = 0;
    int dollarSpinsCount = 0;
    int energySpinsCount = 0;
    int newPaidGamePrice = 0;
    int newGamePriceCurrencyIndex = 3;

    PIECE(Label, dollarSpinAmountText);
    PIECE(Label, energySpinAmountText);
    PIECE(Label, dollarSpinPriceText);
    PIECE(Label, energySpinPriceText);
    PIECE(Label, diamondSpinPriceText);

    PIECE(Button, freeSpinButton);
    PIECE(Button, dollarSpinButton);
    PIECE(Button, energySpinButton);
    PIECE(Button, diamondSpinButton);
    PIECE(Button, newFreeGameButton);
    PIECE(PriceButton, newPaidGameButton);
    PIECE(Node, shopsButtonIcon);

    static constexpr float TimeBeforeWinAnimationStarts = 0.5f;
    static constexpr float TimeBewteenAnimationLightUpOfElements = 0.15f;
    static constexpr float TimeWaitForFlashingAnimation = 1.25f;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override;
    void StopLoopSound();
    void FlyReward(const std::string& reward);
    void OnRewardFlown();
    void ShowSpinPanel(bool show);

    PIECE(Node, bottomRectangle);
    PIECE(Animator, spinPanelAnimator);
    PIECE(Node, goGridSpinElements);
    PIECE(Group, cgReward);
    PIECE(SpriteItemBind, itemBindReward);
    PIECE(AtlasLoader, atlas);
    PROPERTY(std::string, soundSpiningLoop, "Sounds/SpinLoop");
    PROPERTY(std::string, soundRewardAnimation, "Sounds/Sparkle");
    Ref<AudioPlayer> soundSource;

    bool isSpinningActive = false;
    bool isAnimatingActive = false;
    bool isSpinAvailable = false;
    bool isNewGameButtonActive = false;
    bool isNewGameFree = false;
};

} // namespace velmora

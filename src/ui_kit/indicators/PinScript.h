#pragma once

#include "ui_kit/animators/Betweens.h"

namespace velmora {

enum class PinType { Action, Reward, TimedAction };

/// The pin over a place where something waits for the player: "Kit/Indicators/Pin".
class PinScript : public Component {
public:
    void ShowPin(PinType type = PinType::Action, bool isSwapAnimated = false);
    void HidePin() { SetActive(false); }
    void TogglePin(bool show, PinType type = PinType::Action, bool isSwapAnimated = false);

    /// Shows the swappable pictures in turn, for a second each.
    void StartImageSwapAnimation();
    void StopAnimationIfPresent() { pinSwapAnimationRoutine.Stop(); }
    /// The two are the first and the second swappable picture. With neither, nothing changes.
    void UpdateCarnivalPin(bool showLuckyCards, bool showFashionMachine);

private:
    Routine SwapImages();

    PIECE(Node, goPinActionImg);
    PIECE(Node, goPinRewardImg);
    PIECE(Node, goPinTimedActionImg);
    PIECES(BetweenAlpha, animatedSwappablePinImages);
    RoutineHandle pinSwapAnimationRoutine;
};

} // namespace velmora

#pragma once

#include <vector>

#include "engine/time/Routine.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

enum class DiceState { Normal = 1, Lucky = 2 };

/// The die: a throw tumbles it while the request goes out and the server's face stops it. In the lucky mode a panel
/// of the six faces rises beside it, and the throw sends the face that she picked.
class EventDiceRoller : public Component {
public:
    void RollDice();
    void ChangeState();
    void ChangeLuckyValue(int value);
    void StopRollDice();
    void SetDiceSprite(int value);

    DiceState stateOfDice = DiceState::Normal;
    int luckyValue = 0;
    bool stateChangeble = true;
    bool blinkRoutineOn = false;
    bool isDiceRolling = false;

private:
    void OnCreate() override;
    void OnStarted() override;

    Routine ThrowRoutine();
    Routine PlayRollDice();
    Routine ShowLuckyDice();
    Routine HideLuckyDice();
    Routine BlinkFace();
    void EnableDisabledPrice(bool value);
    bool IsBoardWalking() const;

    PROPERTY(std::vector<SpritePtr>, diceSprites, {});
    PIECES(Node, selectableObjs);
    /// The panel's six faces, then its price tag.
    PIECES(Node, luckyDices);
    PIECE(Slider, Background);
    PIECE(Node, priceEnabled);
    PIECE(Node, priceDisabled);
    PIECE(Node, priceDisabledDiamond);
    PIECE(Image, dice);
    PIECE(BetweenPosition, diceBetweenPosition);
    PIECE(Node, diceTransform);
    PIECE(Button, btnRoll);
    PIECE(Button, btnLucky);
    RoutineHandle rollRoutine;
    RoutineHandle showRoutine;
    RoutineHandle hideRoutine;
};

} // namespace velmora

#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One numbered cell of the fashion machine's board. Collected, it turns over to its picture face.
class BoardGameElement : public Component {
public:
    /// Turns the cell over and back; half way the face changes, unless `stopMidFlipChanges` is set.
    void Flip();
    /// The numbered face with its plain look. The party planning's board empties its number as well.
    void ChangeToDefault(bool partyPlanningMachine);
    /// A number turns to the marked colour; a joker makes it blink.
    void ChangeToMarked(int reelValue);
    void ChangeToFlippedState();
    void SetValue(int newValue);
    void SetFlashyBackground();
    void ActivateAlphaAnimation();
    void DeactivateBackground();

    int value = 0;
    int positionRow = 0;
    int positionCol = 0;
    bool stopMidFlipChanges = false;

    PIECE(Button, button);
    PROPERTY(Color, defaultTextColor, Color::FromBytes(114, 30, 122));
    PROPERTY(Color, markedTextColor, Color::FromBytes(255, 0, 132));

private:
    void OnCreate() override;
    void DoMidFlipChanges();
    void OnFlipEnded();

    PIECE(Label, text);
    PIECE(Node, image);
    PIECE(Image, background);
    PIECE(BetweenAlpha, alphaAnimator);
    PIECE(BetweenColor, numberColorAnimator);
    PIECE(BetweenRotation, rotationAnimator);
    PROPERTY(SpritePtr, defaultElementBackground, {});
    PROPERTY(SpritePtr, markedElementBackground, {});
    bool isFlippingBack = false;
};

} // namespace velmora

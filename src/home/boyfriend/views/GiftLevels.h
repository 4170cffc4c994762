#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui_kit/effects/repeating/BounceEffect.h"

namespace velmora {

/// A boy's gifts, one button for each level, ticked as far as the lady has come: "Prefabs/Boyfriend/GiftLevels".
class GiftLevels : public Component {
public:
    void UpdateGiftImages(int progress);
    /// Makes the gifts that are still to be won jump, one after the other.
    void Bounce();

    /// With the level, from 0.
    Signal<int> onPressGift;

private:
    void OnCreate() override;
    Routine ActivateBounceEffectsRoutine();

    PIECES(Button, btnGift);
    PIECES(Graphic, imgGifts);
    PIECES(Node, goCheckmarks);
    PIECES(BounceEffect, bounceEffects);
    PROPERTY(Color, colorActive, {});
    PROPERTY(Color, colorInactive, {});
};

} // namespace velmora

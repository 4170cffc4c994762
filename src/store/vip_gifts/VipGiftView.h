/*
 * Declares the view of a single gift, which the controller fills through Show and whose button it
 * connects itself.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "store/vip_gifts/VipGiftData.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

/// One gift of the ladder: locked, won or claimed.
class VipGiftView : public Component {
public:
    void Show(const VipGiftData& shown);

    // The gift last shown. The controller reads it when the button is tapped, so a refill also
    // changes what the popup opens with.
    VipGiftData gift;

    PIECE(Button, button);

private:
    PIECE(Label, txtCurrencyAmount);
    PIECE(Image, imgGift);
    PIECE(Node, goGiftGlowCheckmark);
    PIECE(Node, goGiftReadyParticles);
    PIECE(PulseEffect, pulseReadyToClaim);
    PROPERTY(SpritePtr, giftLocked, {});
    PROPERTY(SpritePtr, giftUnclaimed, {});
    PROPERTY(SpritePtr, giftClaimed, {});
};

} // namespace velmora

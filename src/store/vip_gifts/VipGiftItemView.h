#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "store/vip_gifts/VipGiftData.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// One item in a gift's popup.
class VipGiftItemView : public Component {
public:
    void Set(const VipGiftItem& shown);
    void SetGlowActive(bool isActive);

    VipGiftItem item;

    PIECE(Button, button);

private:
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Label, txtAmount);
    PROPERTY(SpritePtr, PageantPassSprite, {});
    /// For a kind of item that has no picture.
    PROPERTY(SpritePtr, surpriseSprite, {});
};

} // namespace velmora

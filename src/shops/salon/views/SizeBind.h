#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The switch between big and small eyes or lips: "Prefabs/Salon/SizeToggle".
class SizeBind : public Component {
public:
    /// Takes the pictures of eyes, or else of lips.
    void Bind(bool wantEyes);
    void SetSmallSize(bool value);
    void SwitchSize() { SetSmallSize(!isSmallSize); }
    bool IsSmallSize() const { return isSmallSize; }

    PIECE(Button, button);

private:
    /// What marks either half as the chosen one.
    PIECE(Node, bigSize);
    PIECE(Node, smallSize);
    PIECES(Image, imgFeature);
    PROPERTY(SpritePtr, eyesSprite, {});
    PROPERTY(SpritePtr, lipsSprite, {});
    bool isSmallSize = false;
};

} // namespace velmora

#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One field of a reel: a number, a joker, or nothing.
class SpinPart : public Component {
public:
    /// -2 the super joker, -1 the mini joker, 0 nothing, else the number.
    void SetNumber(int number);

    PIECE(Image, image);
    PIECE(Label, numberText);
    PROPERTY(SpritePtr, miniJoker, {});
    PROPERTY(SpritePtr, superJoker, {});
};

} // namespace velmora

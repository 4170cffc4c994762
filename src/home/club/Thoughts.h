#pragma once

#include "engine/ui/graphics/Image.h"
#include "home/boyfriend/views/ThoughtBubble.h"

namespace velmora {

/// The thoughts that come and go over somebody in the club.
class Thoughts : public Component {
public:
    /// `delay` is the pause before each thought, in seconds.
    void PlayThoughtsAnimation(float delay);
    void StopThoughtsAnimation();
    /// Moves the bubble to the other side of the head, its tail still towards the head and its picture unturned.
    void ThinkOnTheOtherSide();

private:
    Routine PlayThoughtsRoutine(float delay);

    PIECE(ThoughtBubble, thoughtBubble);
    PIECE(Image, imgCurrentIcon);
    PROPERTY(std::vector<SpritePtr>, Sprites, {});
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BetweenBase;

/// Sends each of its shooting stars across again and again, at random moments.
class StarTrailsController : public Component {
private:
    void OnCreate() override;
    static void RandomPlay(BetweenBase& tween);

    PIECES(BetweenBase, trail);
};

} // namespace velmora

#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"

namespace velmora {

/// What the home screen opens "Prefabs/Home/DailyRewardsPopup" with; its controller is a `Receiver` of this.
struct DailyRewardsRequest {
    int today = 1;
    /// Makes stars burst at a world position.
    Callback<Vec2> spawnStarsPosition;
};

} // namespace velmora

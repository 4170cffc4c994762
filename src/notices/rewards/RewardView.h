#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// One reward of the rewards popup.
class RewardView : public Component {
public:
    /// Called when it has finished appearing.
    virtual void PlayRewardAnimation() {}
};

} // namespace velmora

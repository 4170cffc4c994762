#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Destroys its node after a while.
class SelfDestroy : public Component {
public:
    PROPERTY(float, aliveTime, 1);
    Signal<Ref<Node>> onDestroy;

private:
    void OnFrame() override;
};

} // namespace velmora

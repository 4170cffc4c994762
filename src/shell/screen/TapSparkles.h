#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Glitters wherever a finger comes down, with its children in turn.
class TapSparkles : public Component {
private:
    void OnFrame() override;

    int next = 0;
};

} // namespace velmora

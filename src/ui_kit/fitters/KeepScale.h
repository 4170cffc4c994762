#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Scales its node with the screen's width in pixels, each time it is enabled.
class KeepScale : public Component {
private:
    void OnEnable() override;

    PROPERTY(float, oldScale, 0);
};

} // namespace velmora

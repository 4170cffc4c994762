#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Gives its node a `Mask` with soft edges for as long as it is enabled.
class RectSoftAlphaMask : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    PROPERTY(Insets, SoftEdge, {10, 10, 10, 10});
};

} // namespace velmora

#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Fills its node's image with a gradient of any number of colours; for up to three a `Box` does.
class VerticalGradientImage : public Component {
public:
    /// From the bottom up.
    void SetGradient(std::vector<Color> newColors);
    void ApplyGradient();

private:
    void OnCreate() override { ApplyGradient(); }

    PROPERTY(std::vector<Color>, colors, {});
};

} // namespace velmora

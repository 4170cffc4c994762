#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Turns its node a little every frame.
class RotateScript : public Component {
public:
    PROPERTY(float, rotationStep, 0);

private:
    void OnFrame() override { node->SetRotation(node->Rotation() + rotationStep); }
};

} // namespace velmora

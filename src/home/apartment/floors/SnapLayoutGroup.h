#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Slides its row of children until a chosen one stands in the middle of the parent.
class SnapLayoutGroup : public Component {
public:
    void MoveChildToTargetPosition(int index) { targetIndex = index; }

private:
    void OnFrame() override;

    PROPERTY(float, time, 0.3f);
    /// Keeps a neighbour on both sides of the middle, so the first and the last child never come there.
    PROPERTY(bool, keepsNeighbours, false);
    int targetIndex = 0;
    float velocity = 0;
};

} // namespace velmora

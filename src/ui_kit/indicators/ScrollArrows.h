#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows in which directions its node's scroll view can still go.
class ScrollArrows : public Component {
private:
    void OnFixedStep() override;

    // There is more to the right, to the left, above and below.
    OPTIONAL_PIECE(Node, horizontalStartImage);
    OPTIONAL_PIECE(Node, horizontalFinishImage);
    OPTIONAL_PIECE(Node, veticalStartImage);
    OPTIONAL_PIECE(Node, verticalFinishImage);
};

} // namespace velmora

#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// A button that takes a tap only on the opaque parts of its node's picture.
class AlphaButton : public Button {
public:
    void OnPointerClick(const Pointer& pointer) override;

private:
    bool IsOpaqueAt(Vec2 screenPoint) const;

    /// The side of the block of pixels that is looked at.
    PROPERTY(int, touchRadius, 6);
};

} // namespace velmora

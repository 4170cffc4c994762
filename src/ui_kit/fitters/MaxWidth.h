#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Narrows its node in proportion on a canvas that is narrower than the reference.
class MaxWidth : public Component {
public:
    void UpdateWidth();
    void ResetDefaultWidth() { maxWidth = node->Width(); }

private:
    void OnStarted() override { UpdateWidth(); }

    /// Below 0 it is the width that the node first has.
    PROPERTY(float, maxWidth, -1);
};

} // namespace velmora

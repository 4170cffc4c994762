#pragma once

#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Takes the furniture store's roof round and round four tints.
class FurnitureAnimation : public Component {
private:
    void OnStarted() override;
    Routine CycleTints();

    OPTIONAL_PIECE(Image, roof);
    /// The roof is painted yellow, so this one leaves it as it is.
    PROPERTY(Color, yellow, {1, 1, 1, 1});
    PROPERTY(Color, pink, {1, 0.004f, 1, 1});
    PROPERTY(Color, orange, {1, 0.76f, 0.22f, 1});
    PROPERTY(Color, green, {0.22f, 1, 1, 1});
};

} // namespace velmora

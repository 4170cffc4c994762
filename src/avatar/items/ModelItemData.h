#pragma once

#include <memory>

#include "core/pictures/FrameList.h"

namespace velmora {

/// The z of a figure's body. Back layers lie below it, front layers above.
inline constexpr int BodyIndex = 100;

/// The pieces that a skin tone is drawn in, as bits.
enum class BodyPartsType { None = 0, Head = 1, Body = 2, LeftArm = 4, RightArm = 8, LeftLeg = 16, RightLeg = 32 };

/// One drawable layer of an item. The item shares it with the view that shows it, so a new z reaches both.
struct ModelItemData {
    /// Smaller is further behind.
    int zIndex = 0;
    /// A garment always has a front and a back layer; this one is not really there.
    bool isFakeIndex = false;
    BodyPartsType bodyPart = BodyPartsType::None;
    /// Empty until it has been downloaded, and when that failed.
    FrameList texture = {};
};

using LayerPtr = std::shared_ptr<ModelItemData>;

} // namespace velmora

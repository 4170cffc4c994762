#pragma once

#include <array>
#include <cstdint>

#include "base/Geometry.h"

namespace velmora {

class AspectFitter;
class ContentFitter;
class LayoutElement;
class LayoutGroup;

/// What layout keeps on each node.
struct LayoutState {
    static constexpr uint8_t kBothAxes = 3;

    /// The size that its template or code gave it, as against one that layout found; negative where there is none.
    Vec2 ownSize{-1, -1};
    /// For each axis, whether it was left without size and stretch, and so takes its preferred size.
    std::array<bool, 2> hugsContent{};

    // Shortcuts to its components, which keep them up to date.
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    ContentFitter* contentFitter = nullptr;
    AspectFitter* aspectFitter = nullptr;

    /// A bit for each axis that is still to be laid out.
    uint8_t staleAxes = kBothAxes;
    bool isQueued = false;
};

} // namespace velmora

/*
 * Applies the element's figures to a measured size in a fixed order, preferred, then max, then
 * min, each working on what the step before left, and passes changes on to the parent's group.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace velmora {

REGISTER_COMPONENT(LayoutElement);

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
    const bool isWidth = axis == Axis::Horizontal;
    if (const float preferred = isWidth ? preferredWidth : preferredHeight; preferred >= 0) {
        size = {preferred, preferred, 0};
    }
    if (const float max = isWidth ? maxWidth : maxHeight; max >= 0) {
        size = {std::min(size.min, max), size.preferred < 0 ? max : std::min(size.preferred, max), 0};
    }
    // With preferredWidth 100 and minWidth 40 the width ends as {40, 100, 0}, so a crowded row can
    // shrink it to 40.
    if (const float min = isWidth ? minWidth : minHeight; min >= 0) {
        if (size.preferred < 0) size.flexible = 1;
        size.preferred = std::max(size.preferred, size.min);
        size.min = min;
    }
    return size;
}

void LayoutElement::Invalidate() {
    InvalidateLayout(*node);
    // The group has to hear of it even when the node has just left its care.
    if (node->Parent() && node->Parent()->layout.group) InvalidateLayout(*node->Parent());
}

} // namespace velmora

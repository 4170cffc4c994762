#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace velmora {

enum class FitMode { None, Min, Preferred };

/// Sizes its node to its text, picture or group of children, even where it stretches or has a size of its own.
class ContentFitter : public LayoutComponent {
public:
    FitMode Mode(Axis axis) const { return axis == Axis::Horizontal ? horizontalFit : verticalFit; }
    void SetHorizontalFit(FitMode mode) { Change(horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { Change(verticalFit, mode); }

private:
    void OnAttach() override { Link(node->layout.contentFitter, this); }
    void OnDetach() override { Link<ContentFitter>(node->layout.contentFitter, nullptr); }

    PROPERTY(FitMode, horizontalFit, FitMode::None);
    PROPERTY(FitMode, verticalFit, FitMode::None);
};

} // namespace velmora

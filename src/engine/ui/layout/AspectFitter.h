#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace velmora {

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its node's width and height in proportion.
class AspectFitter : public LayoutComponent {
public:
    /// Width over height.
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { Change(aspectRatio, value); }
    AspectMode Mode() const { return aspectMode; }
    void SetMode(AspectMode value) { Change(aspectMode, value); }

    /// The length that follows on this axis from the other one; negative where none does.
    float DerivedLength(Axis axis) const;
    /// Sizes the node on one axis. Returns false where that axis is not its business.
    bool Fit(Axis axis);

private:
    void OnAttach() override { Link(node->layout.aspectFitter, this); }
    void OnDetach() override { Link<AspectFitter>(node->layout.aspectFitter, nullptr); }
    void OnRectResized() override;
    bool HasRatio() const { return aspectRatio > 0 && std::isfinite(aspectRatio); }

    PROPERTY(float, aspectRatio, 1);
    PROPERTY(AspectMode, aspectMode, AspectMode::FitInParent);
};

} // namespace velmora

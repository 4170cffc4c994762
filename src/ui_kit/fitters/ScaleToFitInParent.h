#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Scales its node to its parent's size.
class ScaleToFitInParent : public Component {
public:
    enum class BasedOn { Width, Height, WidthAndHeight, EnvelopeParent };

    /// At the end of the frame, or as soon as the node has a size.
    void Resize();
    /// Not finite while the node has no size.
    Vec2 CalculateScale() const { return CalculateScale(basedOn); }
    Vec2 CalculateScale(BasedOn mode) const;

    PROPERTY(BasedOn, basedOn, BasedOn::Width);
    /// Also centres and straightens it.
    PROPERTY(bool, resetTransform, true);

private:
    void OnStarted() override { Resize(); }
    void OnRectResized() override { Resize(); }

    Routine Fit();
};

} // namespace velmora

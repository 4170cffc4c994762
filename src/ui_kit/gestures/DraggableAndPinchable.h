#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "ui_kit/gestures/PinchZoom.h"

namespace velmora {

/// A picture that is dragged and pinched within its parent.
class DraggableAndPinchable : public Component, public DragHandler {
public:
    float GetScale() const { return node->Scale().y; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDrag(const Pointer& pointer) override;

    void MoveWithinLimits(Vec2 position);

    PROPERTY(float, minZoom, 0.8f);
    PROPERTY(float, maxZoom, 4.5f);
    PROPERTY(float, zoomLerpSpeed, 10);
    PinchZoom zoom;
};

} // namespace velmora

#pragma once

#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/gestures/PinchZoom.h"

namespace velmora {

/// A scroll view whose content a pinch or the wheel zooms.
class PinchableScrollRect : public ScrollView {
public:
    /// Back to 1 at once.
    void ResetContentScale();

    PROPERTY(float, minZoom, 0.8f);
    PROPERTY(float, maxZoom, 4.5f);
    /// Zooms about the content's own pivot, and not about the fingers.
    PROPERTY(bool, pivotIsLocked, false);

private:
    void OnFrame() override;
    bool OnWheel(Vec2 notches) override;
    void MoveContent(Vec2 anchoredPosition) override;

    void ZoomAbout(Vec2 screenPoint);

    PROPERTY(float, zoomLerpSpeed, 10);
    PROPERTY(float, mouseWheelSensitivity, 1);
    PinchZoom zoom;
    /// From the start of a pinch until the last finger has lifted.
    bool blockPan = false;
};

} // namespace velmora

#pragma once

#include <optional>
#include <utility>

#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// Shows a room at any size between its whole width and its whole height, by two buttons or a pinch.
class RoomZoom : public Component {
public:
    void OnZoomClick();
    /// Chooses what shows above the room.
    void SetIndoors(bool isIndoors);
    /// The part of the room's width in view, from its left x to its right x, in the room's units.
    std::pair<float, float> SpanInView() const;

    /// While it is set, a pinch goes here instead of zooming, with the amount to add to a scale.
    Callback<float> onPinch;

    PIECE(ScrollView, roomScroller);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnRectResized() override { SetZoom(btnZoomOut->IsActive() ? MaxZoom() : MinZoom()); }
    void OnFrame() override;

    float MinZoom() const;
    float MaxZoom() const;
    void SetZoom(float zoom);
    void ScaleObjects(float value);

    PIECE(Node, roomContainer);
    PIECE(Node, roof);
    PIECE(Node, pergola);
    PIECE(Button, btnZoomIn);
    PIECE(Button, btnZoomOut);
    /// In world units, while two fingers are down.
    std::optional<float> fingerDistance;
};

} // namespace velmora

#pragma once

#include "base/Callback.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A piece of the box event's currency at a random place over a scene, which a tap collects.
class EventBoxCollectorItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Events/Box/EventBoxCollectorItem";

    void Show(Node& container, Callback<Ref<EventBoxCollectorItem>> onButtonClickedAction);
    /// Hands the item over once; later taps on it do nothing.
    void OnClickItem();

    /// Whether a popup or a panel is up, over the scene or in the shell: the item then waits under it, out of sight.
    static bool IsUnderPopup();

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceInside(const Node& container);
    /// Clear of every figure of the scene, so that the item never stands over her.
    static bool IsClearOfFigures(const Rect& place);

    PIECE(Button, itemToCollect);
    PIECE(ItemThumbView, itemThumbView);
    PROPERTY(float, overallPadding, 20);
    PROPERTY(float, topPadding, 60);
    PROPERTY(float, bottomPadding, 120);
    float halfWidth = -1;
    float halfHeight = -1;
    float secondsSinceLook = 0;
    Callback<Ref<EventBoxCollectorItem>> onButtonClickedAction;
};

} // namespace velmora

#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

class Image;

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
    /// False when every place tried has a control at it.
    bool PlaceInside(const Node& container);
    void PlaceOnceUncovered();
    static bool IsSceneCoverUp();
    /// What takes taps under the item at a few of its points, the item itself passed over; null where nothing does.
    std::vector<Ref<Node>> NodesUnder() const;
    bool IsCovered() const;
    bool IsShown() const;
    /// Clear of every figure of the scene, so that the item never stands over her.
    static bool IsClearOfFigures(const Rect& place);
    /// Whether the picture draws something at some point of the place.
    static bool DrawsWithin(const Image& picture, const Rect& place);

    PIECE(Button, itemToCollect);
    PIECE(ItemThumbView, itemThumbView);
    PROPERTY(float, overallPadding, 20);
    PROPERTY(float, topPadding, 60);
    PROPERTY(float, bottomPadding, 120);
    float halfWidth = -1;
    float halfHeight = -1;
    float secondsSinceLook = 0;
    /// The container that it is to be placed in once the scene's cover has gone.
    Ref<Node> placeIn;
    bool isPlaced = false;
    /// What lay under it when it was placed.
    std::vector<Ref<Node>> groundUnder;
    Callback<Ref<EventBoxCollectorItem>> onButtonClickedAction;
};

} // namespace velmora

#pragma once

#include <optional>

#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/scroll/ScrollPhysics.h"

namespace velmora {

enum class ScrollDirection { Vertical, Horizontal, Both, None };

/// A window onto its first child, which a finger or the wheel moves. Code may move that content directly too.
/// Disabled, it ignores drags and raises nothing, but still clips and takes positions from code.
class ScrollView : public Component, public TapArea, public DragHandler, public WheelHandler {
public:
    /// Null while it has no child.
    Node* Content();
    void SetContent(Node* value);

    ScrollDirection Direction() const { return direction; }
    void SetDirection(ScrollDirection value) { direction = value; }
    /// Its content stands at the bottom and grows upward, as a chat's does: it keeps its lower edge in place as it
    /// grows, and shows that edge when all of it fits.
    bool GrowsUpward() const { return growsUpward; }
    void SetGrowsUpward(bool value);
    bool ScrollsHorizontally() const { return Scrolls(0); }
    bool ScrollsVertically() const { return Scrolls(1); }

    /// Of the content, in units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }

    /// From (0, 0) at the content's lower left to (1, 1) at its upper right; 0 where all of it fits.
    Vec2 NormalizedPosition() { return {Normalized(0), Normalized(1)}; }
    float HorizontalNormalizedPosition() { return Normalized(0); }
    float VerticalNormalizedPosition() { return Normalized(1); }
    /// These keep to the range, and ignore NaN.
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    /// By how much the content is larger than the view.
    Vec2 ScrollableSize();

    /// Moves at once, no further than it takes to show a node of the content; with margins, within them, where
    /// something lies over the view's edges.
    void Reveal(const Node& target, const Insets& margins = {});

    /// With the normalised position: at its first layout, and whenever the content has moved or a size has changed.
    Signal<Vec2> onValueChanged;
    /// The player is moving some scroll view, or it is still coasting.
    static Signal<>& Moved();

    PROPERTY(ScrollMovement, movement, ScrollMovement::Elastic);
    PROPERTY(bool, inertia, true);
    /// The share of its speed that a fling keeps after one second.
    PROPERTY(float, decelerationRate, 0.135f);
    PROPERTY(float, elasticity, 0.1f);
    OPTIONAL_PIECE(ScrollBar, scrollBar);

    void OnDragPossible(const Pointer&) override { StopMovement(); }
    bool WantsDrag(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    virtual Node* FindContent();
    /// Every movement that the view makes goes through here.
    virtual void MoveContent(Vec2 anchoredPosition);
    /// The content has moved or a size has changed; comes ahead of `onValueChanged`.
    virtual void OnScrolled() {}

    /// Whether it scrolls only sideways, in a right-to-left language, over a row that runs from the right: then it
    /// starts at the right end. Unless it says `mirrors="false"`.
    virtual bool MirrorsContent();

    /// 0 when it scrolls only sideways, else 1.
    int MainAxis() const { return direction == ScrollDirection::Horizontal ? 0 : 1; }
    /// With the content's range as of an up-to-date layout.
    ScrollPhysics Physics(int axis);

private:
    struct Geometry {
        Rect content;
        Rect view;
        bool operator==(const Geometry&) const = default;
    };

    bool Scrolls(int axis) const;
    void PinContent();
    /// Holds the content by its left edge, or by its right one.
    void PinSideways(bool fromRight);
    float Normalized(int axis);
    void SetNormalized(int axis, float value);
    void Shift(Vec2 distance);
    void Coast();
    void TrackFinger();
    void AnnounceChange();

    PROPERTY(ScrollDirection, direction, ScrollDirection::Vertical);
    PROPERTY(bool, clips, true);
    PROPERTY(bool, growsUpward, false);

    Ref<Node> content;
    Vec2 velocity;
    Vec2 draggedThisFrame;
    std::optional<Geometry> announced;
    bool isDragging = false;
    bool isPinnedSideways = false;
    bool isPinnedRight = false;
};

/// Moves every scroll view above a node so that the node shows.
void ScrollIntoView(const Node& target);

} // namespace velmora

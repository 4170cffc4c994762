#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// Brings its node's scroll view to rest with one child of the content on the view's pivot: a pager or a wheel.
class CellSnapper : public Component, public DragHandler, public WheelHandler {
public:
    /// To the target or, with `autoUpdateSnapTarget`, to the child that the scrolling has come to.
    void StartSnapping(bool autoUpdateSnapTarget);
    void Next() { Select(Neighbour(1)); }
    void Prev() { Select(Neighbour(-1)); }
    /// On a hidden view it takes effect when the view is shown.
    void DirectlySelectChildByIndex(int childIndex);

    /// The child at `index`, or null.
    Node* SnapTarget() const { return ChildAt(index); }
    void SetSnapTarget(const Node& child) { index = child.SiblingIndex(); }
    bool IsSnapping() const { return snapCoroutine.IsRunning(); }

    int index = 0;
    Signal<> onDragBegin;
    /// With the elapsed and the whole time, at each step.
    Signal<float, float> onSnapping;
    Signal<> onSnapFinish;

    PROPERTY(float, snapDuration, 0.3f);
    PROPERTY(float, minVelocityBeforeSnapping, 300);
    /// A drag goes on to the next child once less than this share of the way there is left.
    PROPERTY(float, snapThreshold, 0.8f);
    PROPERTY(Curve, snapCurve, Easing::Smooth);

private:
    void OnCreate() override { View().movement = ScrollMovement::Free; }
    void OnEnable() override { StartSnapping(!isChosen); }
    bool WantsDrag(const Pointer& pointer) override { return View().IsLive() && View().WantsDrag(pointer); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    ScrollView& View() const { return *Ref(node->Get<ScrollView>()); }
    int AxisIndex() const { return View().ScrollsHorizontally() ? 0 : 1; }
    Node* ChildAt(int childIndex) const;
    std::vector<Node*> ShownChildren() const;
    Node* Neighbour(int step) const;
    /// From the view's pivot, along the axis.
    float OffsetOf(const Node& child) const;
    bool IsCoasting() const;

    void Select(const Node* child);
    Routine Snap(bool autoUpdateSnapTarget);
    void UpdateSnapTarget();
    void PlaceTarget(float offset);

    Vec2 lastDragDelta;
    /// Code has chosen the target, and no drag has overruled it since.
    bool isChosen = false;
    RoutineHandle snapCoroutine;
};

} // namespace velmora

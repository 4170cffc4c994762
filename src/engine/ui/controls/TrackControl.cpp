/*
 * Turns pointer positions into shares of the track, and shares into anchors. A press or drag goes
 * through ShareAt to the subclass's MoveHandleTo; the subclass's ShowValue can then place its
 * pieces with Span. Both ways ask TrackAxis and IsReversed, so they agree on the end where 0 lies.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/ui/layout/Layout.h"

namespace velmora {

void TrackControl::SetDirection(TrackDirection value) {
    direction = value;
    ShowValue();
}

void TrackControl::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!AcceptsInput()) return;
    const bool isOnHandle = handle && handle->LocalRect().Contains(handle->ScreenToLocal(pointer.position));
    // With the handle at 0.5 and the finger at 0.47, grip is 0.03, so a drag to 0.6 asks for 0.63.
    grip = isOnHandle ? HandleShare() - ShareAt(pointer) : 0;
    if (!isOnHandle) MoveHandleTo(ShareAt(pointer));
}

bool TrackControl::WantsDrag(const Pointer&) {
    return AcceptsInput();
}

void TrackControl::OnDrag(const Pointer& pointer) {
    if (AcceptsInput()) MoveHandleTo(ShareAt(pointer) + grip);
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void TrackControl::Span(Node& piece, float from, float to) const {
    Vec2 min = piece.AnchorMin();
    Vec2 max = piece.AnchorMax();
    // Reversed, a span from 0 to 0.3 takes the anchors 0.7 to 1.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    // Its anchors already say which end the track starts from.
    piece.placesItself = true;
    piece.SetAnchors(min, max);
}

int TrackControl::TrackAxis() const {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

bool TrackControl::IsReversed() const {
    const bool isReversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    const bool isMirrored = FollowsReadingDirection() && TrackAxis() == 0 && Layout::IsRightToLeft();
    // Two reversals cancel out: RightToLeft under mirroring runs from the left.
    return isReversed != isMirrored;
}

float TrackControl::ShareAt(const Pointer& pointer) const {
    const Node& track = Track();
    const float length = track.Size()[TrackAxis()];
    if (length <= 0) return HandleShare();
    const float share = (track.ScreenToLocal(pointer.position) - track.LocalRect().min)[TrackAxis()] / length;
    // Not limited to 0..1, as the finger may be beyond the track's ends.
    return IsReversed() ? 1 - share : share;
}

} // namespace velmora

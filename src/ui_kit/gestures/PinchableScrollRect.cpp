/*
 * Adds zooming to a scroll view: a pinch or the wheel sets the wanted zoom, and each frame eases
 * the content's scale toward it. Both first move the content's pivot under the fingers or the
 * pointer, because scaling keeps the pivot in place.
 */
#include "ui_kit/gestures/PinchableScrollRect.h"

#include "engine/input/Input.h"

namespace velmora {
namespace {

/// The wheel's axis moves a tenth for each notch.
constexpr float kZoomPerNotch = 0.1f;

} // namespace

REGISTER_COMPONENT(PinchableScrollRect);

void PinchableScrollRect::ResetContentScale() {
    // Drops a running pinch too; fingers still down begin a new one from zoom 1.
    zoom = {};
    if (Content()) Content()->SetScale(1);
}

void PinchableScrollRect::OnFrame() {
    if (!Content()) return;
    if (const std::optional<Vec2> centre = zoom.Track(minZoom, maxZoom)) ZoomAbout(*centre);
    // One finger left over from a pinch keeps panning blocked, so the content does not jump to
    // follow it.
    blockPan = zoom.IsPinching() || (blockPan && !Input::Touches().empty());
    if (blockPan) StopMovement();
    zoom.Approach(*Content(), zoomLerpSpeed);
}

bool PinchableScrollRect::OnWheel(Vec2 notches) {
    if (!Content() || notches.y == 0) return false;
    const float wanted = zoom.currentZoom * (1 + notches.y * kZoomPerNotch * mouseWheelSensitivity);
    zoom.currentZoom = std::max(minZoom, std::min(wanted, maxZoom));
    ZoomAbout(Input::PointerPosition());
    return true;
}

void PinchableScrollRect::MoveContent(Vec2 anchoredPosition) {
    if (!blockPan) ScrollView::MoveContent(anchoredPosition);
}

/// Moves the content's pivot there, and leaves the content where it is on the screen.
void PinchableScrollRect::ZoomAbout(Vec2 screenPoint) {
    Node& zoomed = *Content();
    if (pivotIsLocked || zoomed.LocalRect().IsEmpty()) return;
    const Vec2 point = zoomed.ScreenToLocal(screenPoint);
    // Taken before the pivot changes, since `point` is measured from the old pivot.
    const Vec2 position = zoomed.ToParent().Apply(point);
    // On content 400 wide, a point 100 right of a pivot at 0.5 moves the pivot to 0.75.
    zoomed.SetPivot(zoomed.Pivot() + Vec2{point.x / zoomed.Width(), point.y / zoomed.Height()});
    zoomed.SetLocalPosition(position);
}

} // namespace velmora

/*
 * Fits the room into the scroller at a scale that the buttons, a pinch or a resize choose. They
 * all end in `SetZoom`, which resizes the scrolled content with the room and keeps the scroll
 * position matched to it. Two fingers are measured on each frame, and their change in distance
 * goes either to the zoom or to `onPinch`.
 */
#include "rooms/editing/RoomZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "rooms/furniture/FurnitureData.h"

namespace velmora {

namespace {

constexpr float kScalePerWorldUnit = 0.3f;

} // namespace

REGISTER_COMPONENT(RoomZoom);

void RoomZoom::OnCreate() {
    btnZoomIn->onClick.Connect(this, &RoomZoom::OnZoomClick);
    btnZoomOut->onClick.Connect(this, &RoomZoom::OnZoomClick);
}

void RoomZoom::OnStarted() {
    SetZoom(MaxZoom());
    roomScroller->SetHorizontalNormalizedPosition(0.5f);
}

void RoomZoom::OnZoomClick() {
    // The button that shows tells which way the next tap goes, so the two must be swapped
    // together.
    const bool zoomsIn = btnZoomIn->IsActive();
    btnZoomIn->SetActive(!zoomsIn);
    btnZoomOut->SetActive(zoomsIn);
    SetZoom(zoomsIn ? MaxZoom() : MinZoom());
}

void RoomZoom::SetIndoors(bool isIndoors) {
    roof->SetActive(isIndoors);
    pergola->SetActive(!isIndoors);
}

std::pair<float, float> RoomZoom::SpanInView() const {
    const float zoom = roomContainer->Scale().x;
    if (zoom <= 0) return {0, kRoomSize.x};
    const float hidden = std::max(0.0f, roomScroller->ScrollableSize().x);
    // At zoom 0.5 and a width of 400, 270 are hidden; scrolled halfway, the left edge is 135 / 0.5
    // = 270 and the right one 270 + 800 = 1070.
    const float left = Clamp01(roomScroller->HorizontalNormalizedPosition()) * hidden / zoom;
    return {left, std::min(kRoomSize.x, left + node->Width() / zoom)};
}

void RoomZoom::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    // Scrolling waits until all fingers are up, so the one left over from a pinch does not drag
    // the room.
    if (touches.empty()) roomScroller->SetEnabled(true);
    if (touches.size() != 2) return fingerDistance.reset();

    roomScroller->SetEnabled(false);
    const float distance =
        Distance(Screen::ScreenToWorld(touches[0].position), Screen::ScreenToWorld(touches[1].position));
    // The first frame with two fingers only records their distance. After that, growing from 2 to
    // 2.5 adds 0.3 * 0.5 = 0.15.
    if (fingerDistance) ScaleObjects(kScalePerWorldUnit * (distance - *fingerDistance));
    fingerDistance = distance;
}

void RoomZoom::ScaleObjects(float value) {
    if (onPinch) return onPinch(value);
    SetZoom(std::clamp(roomContainer->Scale().x + value, MinZoom(), MaxZoom()));
}

float RoomZoom::MinZoom() const {
    return node->Width() / kRoomSize.x;
}

float RoomZoom::MaxZoom() const {
    // On a node wider in shape than the room, the height would give less than `MinZoom`; the
    // limits must not cross, as `std::clamp` needs them in order.
    return std::max(MinZoom(), node->Height() / kRoomSize.y);
}

// What is in the middle of the screen stays there.
void RoomZoom::SetZoom(float zoom) {
    Node* content = roomScroller->Content();
    const float wasHidden = roomScroller->ScrollableSize().x;
    const float middle =
        wasHidden < 1
            ? 0.5f
            : (roomScroller->HorizontalNormalizedPosition() * wasHidden + node->Width() / 2) / content->Width();
    roomContainer->SetScale(zoom);
    content->SetWidth(kRoomSize.x * zoom);
    const float hidden = content->Width() - node->Width();
    roomScroller->SetHorizontalNormalizedPosition(
        InverseLerp(0, hidden, middle * content->Width() - node->Width() / 2));
}

} // namespace velmora

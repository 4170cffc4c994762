/*
 * Works out a node's size and position from its anchors, pivot, shift and size delta, and takes
 * points between the node's space, the canvas, the world and the screen. Many setters go through
 * Store, which drops values that are equal or not finite. A change then calls NoteMoved, which
 * forgets the cached canvas transforms of the subtree, or RefreshRect, which recomputes the size
 * and carries a change on to the children, or both. ToCanvas rebuilds a forgotten transform when
 * it is next asked for, parents first.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

// Brings an angle into the range from 0 up to but not including 360: -90 becomes 270, 720 becomes
// 0, and an infinite or NaN angle becomes 0.
float WrapDegrees(float degrees) {
    const float remainder = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0;
    const float wrapped = remainder < 0 ? remainder + 360 : remainder;
    // A tiny negative remainder such as -1e-9 rounds to exactly 360 when 360 is added, and that
    // has to become 0.
    return wrapped < 360 ? wrapped : 0;
}

/// The unit vector at that angle; exact at the right angles, so that turned edges stay on the pixel grid.
Vec2 Direction(float degrees) {
    if (degrees == 0) return {1, 0};
    if (degrees == 90) return {0, 1};
    if (degrees == 180) return {-1, 0};
    if (degrees == 270) return {0, -1};
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// Stores a value that differs and is a number: one NaN would spread through a whole subtree and never leave.
bool Store(Vec2& member, Vec2 value) {
    if (member == value || !std::isfinite(value.x) || !std::isfinite(value.y)) return false;
    member = value;
    return true;
}

} // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // Stored before the test below, so that a change of either corner counts and neither Store is
    // skipped.
    const bool hasMinChanged = Store(anchorMin, min);
    if (!Store(anchorMax, max) && !hasMinChanged) return;
    NoteMoved();
    RefreshRect();
}

void Node::SetPivot(Vec2 value) {
    if (!Store(pivot, value)) return;
    if (parent && parent->layout.group) InvalidateLayout(*this);
    NoteMoved();
    MarkChanged(Resized);
}

void Node::SetAnchoredPosition(Vec2 value) {
    if (Store(anchoredPosition, value)) NoteMoved();
}

void Node::SetSizeDelta(Vec2 value) {
    for (const int axis : {0, 1}) {
        // Where the anchors of an axis coincide, the span is zero and the delta is the length
        // itself, so it becomes the own length too. Between anchors 0 and 1 it is only a
        // difference: -20 in a parent 200 wide gives 180.
        if (value[axis] != sizeDelta[axis] && anchorMin[axis] == anchorMax[axis]) SetOwnLength(axis, value[axis]);
    }
    if (Store(sizeDelta, value)) RefreshRect();
}

void Node::SetSize(Vec2 value) {
    for (const int axis : {0, 1}) SetOwnLength(axis, value[axis]);
    // RefreshRect adds the span back, so it is taken off here: a width of 180 across a parent 200
    // wide is stored as -20.
    if (Store(sizeDelta, value - AnchoredSpan())) RefreshRect();
}

void Node::SetWidth(float width) {
    SetOwnLength(0, width);
    FitLength(0, width);
}

void Node::SetHeight(float height) {
    SetOwnLength(1, height);
    FitLength(1, height);
}

void Node::SetOwnLength(int axis, float length) {
    if (!std::isfinite(length) || layout.ownSize[axis] == std::max(0.0f, length)) return;
    layout.ownSize[axis] = std::max(0.0f, length);
    layout.hugsContent[axis] = false;
    InvalidateLayout(*this);
}

void Node::FitLength(int axis, float length) {
    Vec2 value = sizeDelta;
    value[axis] = length - AnchoredSpan()[axis];
    if (Store(sizeDelta, value)) RefreshRect();
}

// Pins one axis to the parent's left or top edge. The start counts rightward from the left and
// downward from the top while y grows upward, hence the minus signs: start 10, length 40 and pivot
// 0.5 give 30 across and -30 down. The delta is written directly, so ownSize stays as it was.
void Node::Place(int axis, float start, float length) {
    if (!std::isfinite(start) || !std::isfinite(length)) return;
    const float edge = axis == 0 ? 0 : 1;
    const float position = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    if (anchorMin[axis] != edge || anchorMax[axis] != edge || anchoredPosition[axis] != position) NoteMoved();
    anchorMin[axis] = anchorMax[axis] = edge;
    anchoredPosition[axis] = position;
    sizeDelta[axis] = length;
    layout.hugsContent[axis] = false;
    RefreshRect();
}

// The offsets run from the lower anchor corner to the node's lower-left corner and from the upper
// anchor corner to its upper-right one. An x of 10 and -10 with pivot 0.5 gives position 0 and
// delta -20, an inset of 10 on both sides.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * pivot);
    SetSizeDelta(max - min);
}

void Node::FillParent() {
    // The anchors go first: while they still coincided, SetSizeDelta would take the zero delta for
    // an own length of zero.
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

// The point from which the shift counts, relative to the parent's pivot. Anchors 0 and 1 with
// pivot 0.5 give a share of 0.5, which is 100 in a parent 200 wide whose pivot is at 0.
Vec2 Node::AnchorPoint() const {
    if (!parent) return {};
    Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot;
    if (IsMirrored()) share.x = 1 - share.x;
    return (share - parent->ShownPivot()) * parent->size;
}

// Mirrored, the anchors 0.1 to 0.3 become 0.7 to 0.9 and the pivot goes to the other side with them, so the pivot
// lands where the mirror image of the node has it, and a shift to the right becomes one to the left.
Vec2 Node::ShownPivot() const {
    return IsMirrored() ? Vec2{1 - pivot.x, pivot.y} : pivot;
}

Vec2 Node::ShownShift() const {
    return IsMirrored() ? Vec2{-anchoredPosition.x, anchoredPosition.y} : anchoredPosition;
}

void Node::SetLocalPosition(Vec2 value) {
    Vec2 shift = value - AnchorPoint();
    // The stored shift is the unmirrored one, which ShownShift turns round again.
    if (IsMirrored()) shift.x = -shift.x;
    SetAnchoredPosition(shift);
}

bool Node::IsInMirroredTree() const {
    if (!Layout::IsRightToLeft()) return false;
    // The nearest node with a setting of its own decides, this one included; with none up to the
    // root, the tree is mirrored.
    for (const Node* node = this; node; node = node->parent) {
        if (node->mirrors) return *node->mirrors;
    }
    return true;
}

bool Node::IsMirrored() const {
    return Layout::IsRightToLeft() && parent && !placesItself && !Layout::IsPlacedByGroup(*this) && IsInMirroredTree();
}

void Node::SetMirrors(std::optional<bool> value) {
    if (std::exchange(mirrors, value) != value && Layout::IsRightToLeft()) Layout::NoteMirroringChanged(*this);
}

Vec2 Node::AnchoredSpan() const {
    return parent ? (anchorMax - anchorMin) * parent->size : Vec2{};
}

void Node::RefreshRect() {
    const Vec2 formerSize = size;
    // An unchanged size ends the descent here, so a change reaches only as deep as sizes depend on
    // it.
    if (!Store(size, AnchoredSpan() + sizeDelta)) return;
    Layout::NoteResized(*this, formerSize);
    MarkChanged(Resized);
    for (size_t index = 0; index < children.size(); ++index) {
        // A child moves even if its own size stays, as its anchor point is a share of this size.
        // Components are told after the children, when the sizes below are up to date.
        children[index]->NoteMoved();
        children[index]->RefreshRect();
    }
    for (size_t index = 0; index < components.size(); ++index) components[index]->Notify(&Component::OnRectResized);
}

void Node::NoteMoved() {
    MarkChanged(Moved);
    ForgetTransforms();
}

void Node::ForgetTransforms() {
    // A known transform implies known ones all the way up, since ToCanvas asks the parent first.
    // So below a node that is already forgotten there is nothing left to forget, and repeated
    // moves cost one walk.
    if (!std::exchange(isTransformKnown, false)) return;
    for (const auto& child : children) child->ForgetTransforms();
}

Vec2 Node::WorldPosition() const {
    return Screen::CanvasToWorld(CanvasPosition());
}

void Node::SetCanvasPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->CanvasToLocal(value) : value);
}

void Node::SetWorldPosition(Vec2 value) {
    SetCanvasPosition(Screen::WorldToCanvas(value));
}

void Node::SetRotation(float degrees) {
    const float wrapped = WrapDegrees(degrees);
    if (std::exchange(rotation, wrapped) != wrapped) NoteMoved();
}

void Node::SetTilt(Vec2 degrees) {
    if (Store(tilt, {WrapDegrees(degrees.x), WrapDegrees(degrees.y)})) NoteMoved();
}

void Node::SetScale(Vec2 value) {
    if (Store(scale, value)) NoteMoved();
}

void Node::SetSqueeze(float value) {
    if (std::exchange(squeeze, value) != value) NoteMoved();
}

Transform Node::ToParent() const {
    const Vec2 right = Direction(rotation);
    const Vec2 up{-right.y, right.x};
    // Seen without perspective, a turn about one axis shortens the other.
    const Vec2 foreshortening{Direction(tilt.y).x, Direction(tilt.x).x};
    // The foreshortening applies after the rotation, along the parent's axes: with a rotation of
    // 90 and a tilt.y of 60, the node's up axis is halved and its right axis keeps its length.
    const Transform placed{right * scale.x * foreshortening, up * scale.y * foreshortening, LocalPosition()};
    // Squeezes about the middle of the rectangle, which stays in place: at 0.9 a center at 50 goes
    // to 45, and the added 5 brings it back.
    return squeeze == 1 ? placed : placed * Transform{{squeeze, 0}, {0, squeeze}, LocalRect().Center() * (1 - squeeze)};
}

const Transform& Node::ToCanvas() const {
    if (!std::exchange(isTransformKnown, true)) toCanvas = parent ? parent->ToCanvas() * ToParent() : ToParent();
    return toCanvas;
}

Vec2 Node::LocalToWorld(Vec2 point) const {
    return Screen::CanvasToWorld(LocalToCanvas(point));
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    return CanvasToLocal(Screen::WorldToCanvas(point));
}

Vec2 Node::LocalToScreen(Vec2 point) const {
    return Screen::CanvasToScreen(LocalToCanvas(point));
}

Vec2 Node::ScreenToLocal(Vec2 point) const {
    return CanvasToLocal(Screen::ScreenToCanvas(point));
}

std::array<Vec2, 4> Node::WorldCorners() const {
    std::array<Vec2, 4> corners = LocalRect().Corners();
    for (Vec2& corner : corners) corner = LocalToWorld(corner);
    return corners;
}

} // namespace velmora

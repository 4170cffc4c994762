/*
 * Keeps the pressed, switched and selected state of a control and shows the first two as a tint
 * over its graphics. Changes of state end in `RefreshLook`, which picks one tint, and `Tint` walks
 * the subtree only when that differs from the last.
 */
#include "engine/ui/controls/Control.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {
namespace {

void TintSubtree(const Node& node, Color tint) {
    // Words fade less than the face under them, or the two would melt into each other.
    const Color wordsTint = Color::White().WithAlpha(Lerp(tint.a, 1.0f, 0.6f));
    // An alpha of 0.55 gives words 0.55 + 0.45 * 0.6 = 0.82.
    if (node.graphic) node.graphic->SetStateTint(tint.a < 1 && node.Get<Label>() ? wordsTint : tint);
    for (const auto& child : node.OwnedChildren()) {
        // A nested control tints its own subtree, so the walk stops there.
        if (!child->Get<Control>()) TintSubtree(*child, tint);
    }
}

} // namespace

Signal<Ref<Control>>& Control::Tapped() {
    static Signal<Ref<Control>> signal;
    return signal;
}

void Control::SetInteractable(bool value) {
    interactable = value;
    if (!interactable && IsSelected()) Input::Select(nullptr);
    RefreshLook();
}

bool Control::AcceptsInput() const {
    // Starts at the control's own node, so a group on it counts as well.
    for (const Node* at = node; at; at = at->Parent()) {
        if (at->group && at->group->IsLive() && !at->group->Interactable()) return false;
    }
    return interactable && IsLive();
}

void Control::Select() {
    Input::Select(node);
}

bool Control::IsSelected() const {
    return Input::Selected() == node;
}

void Control::OnPointerDown(const Pointer&) {
    if (!AcceptsInput()) return;
    ++fingersDown;
    RefreshLook();
}

void Control::OnPointerUp(const Pointer&) {
    // `OnDisable` may have reset the count while a finger was down; its release must not take the
    // count below zero.
    if (fingersDown == 0) return;
    --fingersDown;
    RefreshLook();
}

void Control::OnDisable() {
    fingersDown = 0;
    RefreshLook();
}

void Control::RefreshLook() {
    // The order decides: being disabled as a component clears the tint, and a switched-off control
    // looks disabled even while pressed.
    Tint(!IsEnabled() ? Color::White() : !interactable ? disabledTint : IsPressed() ? pressedTint : Color::White());
}

void Control::Tint(Color tint) {
    if (std::exchange(shownTint, tint) != tint) TintSubtree(*node, tint);
}

} // namespace velmora

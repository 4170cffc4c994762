#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velmora {
class Label;
}

namespace velmora::Utilities {

/// Copies a node that stands in a template as a pattern, and activates the copy. Null when either is missing.
Node* AddChild(Node* parent, const Node* pattern);

template <std::derived_from<Component> T>
T* AddChild(Node* parent, const Ref<T>& pattern) {
    const Node* copy = AddChild(parent, pattern ? pattern->node : nullptr);
    return copy ? copy->Get<T>() : nullptr;
}

/// Makes `parent` hold exactly that many children, reusing those it has, and returns them. The pattern lies outside
/// `parent`. With `wantIndexing` each child is named by its position.
std::vector<Node*> CreateChildrenIn(Node* parent, int neededChildren, const Node* pattern, bool wantIndexing = false);

template <std::derived_from<Component> T>
std::vector<Ref<T>> CreateChildrenIn(Node* parent, int neededChildren, const Ref<T>& pattern) {
    std::vector<Ref<T>> views;
    for (const Node* child : CreateChildrenIn(parent, neededChildren, pattern->node))
        views.emplace_back(child->Get<T>());
    return views;
}

void ReverseChildren(Node* parent);

/// Sets the material of the node's graphic, and with `includeChildren` of all below it. Null is the plain look.
void ChangeMaterialTo(Node* target, const MaterialPtr& material, bool includeChildren = true);
/// The same for pictures alone, which leaves texts and boxes as they are.
void ChangePictureMaterialTo(Node* target, const MaterialPtr& material, bool includeChildren = true);

MaterialPtr GrayScaleMaterial();
/// The one material that all graphics given `ToHue` share.
MaterialPtr HueMaterial();

void ToGrayscale(Node* target, bool applyToChildren = true);
void RemoveGrayscale(Node* target, bool applyToChildren = true);
MaterialPtr ToHue(Node* target, bool applyToChildren = true);
void RemoveHue(Node* target, bool applyToChildren = true);

/// From 0xRRGGBBAA.
constexpr Color ToColor(uint32_t hexVal) {
    return Color::FromBytes(hexVal >> 24, hexVal >> 16 & 255, hexVal >> 8 & 255, hexVal & 255);
}

/// Ends the label's text in "..." when the label does not show all of it.
void Ellipsize(Label* label);

} // namespace velmora::Utilities

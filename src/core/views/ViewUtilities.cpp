/*
 * Helpers that fill a parent with copies of a pattern, swap the materials of graphics and shorten
 * a label's text. The material functions share one lookup, which takes either the node's own
 * component or those of its whole subtree, and they set a shared material or null. Nothing here
 * remembers which material a graphic had before.
 */
#include "core/views/ViewUtilities.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora::Utilities {
namespace {

constexpr char kEllipsis[] = "...";
constexpr int kEllipsizeCropCharacters = 2;

template <class T>
std::vector<T*> ComponentsOf(Node* target, bool includeChildren) {
    // A null target or a node without such a component gives an empty list, so callers loop
    // without checks.
    if (!target) return {};
    if (includeChildren) return target->GetAllInChildren<T>(Search::All);
    T* own = target->Get<T>();
    return own ? std::vector{own} : std::vector<T*>{};
}

} // namespace

Node* AddChild(Node* parent, const Node* pattern) {
    if (!pattern || !parent) {
        Log::Error("AddChild {} is null", pattern ? "parent" : "prefab");
        return nullptr;
    }
    Node* copy = pattern->Clone(parent);
    copy->SetActive(true);
    return copy;
}

std::vector<Node*> CreateChildrenIn(Node* parent, int neededChildren, const Node* pattern, bool wantIndexing) {
    // The loop ends because DestroyNow lowers the child count at once. A negative number counts as
    // zero.
    while (Ref(parent)->ChildCount() > std::max(0, neededChildren))
        parent->Child(parent->ChildCount() - 1)->DestroyNow();
    // The counter runs by itself, so a missing pattern leaves too few children but does not loop
    // forever.
    for (int count = parent->ChildCount(); count < neededChildren; ++count) AddChild(parent, pattern);

    std::vector<Node*> children = parent->Children();
    for (size_t index = 0; wantIndexing && index < children.size(); ++index)
        children[index]->name = std::to_string(index);
    return children;
}

void ReverseChildren(Node* parent) {
    if (!parent) return;
    // Each child in turn moves to the front: A B C becomes B A C, then C B A.
    for (Node* child : parent->Children()) child->SetAsFirstSibling();
}

void ChangeMaterialTo(Node* target, const MaterialPtr& material, bool includeChildren) {
    for (Graphic* graphic : ComponentsOf<Graphic>(target, includeChildren)) graphic->SetMaterial(material);
}

void ChangePictureMaterialTo(Node* target, const MaterialPtr& material, bool includeChildren) {
    for (Image* image : ComponentsOf<Image>(target, includeChildren)) {
        if (image->GetSprite()) image->SetMaterial(material);
    }
}

MaterialPtr GrayScaleMaterial() {
    return Material::Named("grayscale");
}

MaterialPtr HueMaterial() {
    // Made at the first call and kept, so a change to it shows on every graphic that uses it.
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

void ToGrayscale(Node* target, bool applyToChildren) {
    ChangeMaterialTo(target, GrayScaleMaterial(), applyToChildren);
}

void RemoveGrayscale(Node* target, bool applyToChildren) {
    ChangeMaterialTo(target, nullptr, applyToChildren);
}

MaterialPtr ToHue(Node* target, bool applyToChildren) {
    ChangeMaterialTo(target, HueMaterial(), applyToChildren);
    return HueMaterial();
}

void RemoveHue(Node* target, bool applyToChildren) {
    // Null takes off whatever material is set, a grayscale one too.
    ChangeMaterialTo(target, nullptr, applyToChildren);
}

// The text is in logical order, so in a right-to-left language the label puts these dots on the left by itself.
void Ellipsize(Label* label) {
    const int shown = Ref(label)->ShownCharacters();
    if (shown <= kEllipsizeCropCharacters || shown >= Utf16Length(label->Text())) return;
    // With 10 of 20 units shown, the first 8 stay and the dots follow.
    label->SetText(Utf16Prefix(label->Text(), shown - kEllipsizeCropCharacters) + kEllipsis);
}

} // namespace velmora::Utilities

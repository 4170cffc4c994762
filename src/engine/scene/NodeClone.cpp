/*
 * Copies a node with its whole subtree and gives the copy to a new parent. It works in two passes:
 * the first makes the nodes and components, copies their plain values and records each original
 * beside its counterpart, and the second fills the piece fields from that record. Node::Clone
 * hands over the copy only after both passes.
 */
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace velmora {
namespace {

/// Copies a subtree, then points the pieces that lay inside it at their counterparts.
class Cloner {
public:
    std::unique_ptr<Node> Clone(const Node& original) {
        std::unique_ptr<Node> copy = CopyNode(original);
        // Waits until the whole subtree is copied: a piece in the first child may point into the
        // last one, which has no counterpart before that.
        for (const auto& [from, to] : components) CopyPieces(*from, *to);
        return copy;
    }

private:
    std::unique_ptr<Node> CopyNode(const Node& original) {
        auto copy = std::make_unique<Node>(original.name);
        counterparts[&original] = copy.get();
        CopyValues(original, *copy);
        for (const auto& component : original.Components()) copy->Attach(CopyComponent(*component));
        for (const auto& child : original.OwnedChildren()) copy->Adopt(CopyNode(*child));
        return copy;
    }

    static void CopyValues(const Node& from, Node& to) {
        to.tag = from.tag;
        to.blocking = from.blocking;
        to.SetActive(from.IsActive());
        to.SetDrawsOnTop(from.DrawsOnTop());
        to.SetMirrors(from.Mirrors());
        to.placesItself = from.placesItself;
        to.SetAnchors(from.AnchorMin(), from.AnchorMax());
        to.SetPivot(from.Pivot());
        to.SetAnchoredPosition(from.AnchoredPosition());
        to.SetSizeDelta(from.SizeDelta());
        to.layout.ownSize = from.layout.ownSize;
        to.layout.hugsContent = from.layout.hugsContent;
        to.SetScale(from.Scale());
        to.SetTilt(from.Tilt());
        to.SetRotation(from.Rotation());
    }

    std::unique_ptr<Component> CopyComponent(Component& original) {
        std::unique_ptr<Component> copy = original.Type().Make();
        for (const Field& field : original.Type().Fields()) {
            // Piece fields have to wait for CopyPieces, as their targets may not be copied yet.
            if (field.property) field.property->assign(copy->Address(field), original.Address(field));
        }
        copy->SetEnabled(original.IsEnabled());
        copy->CopyStateFrom(original);
        counterparts[&original] = copy.get();
        components.emplace_back(&original, copy.get());
        return copy;
    }

    void CopyPieces(Component& from, Component& to) const {
        for (const Field& field : from.Type().Fields()) {
            if (!field.piece) continue;
            for (Tracked* target : field.piece->targets(from.Address(field))) {
                const auto inside = counterparts.find(target);
                // A target outside the subtree has no counterpart, so the copy points at the same
                // object as the original does.
                field.piece->add(to.Address(field), inside == counterparts.end() ? target : inside->second);
            }
        }
    }

    // Holds nodes and components alike, by the address of the original; the unique_ptrs of the
    // copy own what the values point at.
    std::unordered_map<const Tracked*, Tracked*> counterparts;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace

Node* Node::Clone(Node* newParent) const {
    return Ref(newParent)->Adopt(Cloner().Clone(*this));
}

} // namespace velmora

#include "engine/input/HitTest.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/input/Bubbling.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Mask.h"

namespace velmora {
namespace {

bool HasTapArea(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return dynamic_cast<TapArea*>(component.get()) && TakesInput(*component);
    });
}

bool Catches(const Node& node, Vec2 local) {
    // A graphic knows its own shape best, so it overrules the rectangle of a control.
    if (node.graphic && node.graphic->IsLive()) return node.graphic->CatchesTaps() && node.graphic->Hits(local);
    return node.LocalRect().Contains(local) && HasTapArea(node);
}

/// Gathers hits against the draw order, and returns true once it has `wanted` of them.
bool CollectHits(Node& node, Vec2 canvasPoint, size_t wanted, std::vector<Node*>& hits) {
    if (!node.IsActive() || node.ToCanvas().Determinant() == 0) return false;
    if (node.group && node.group->IsLive() && !node.group->CatchesTaps()) return false;
    const Vec2 local = node.CanvasToLocal(canvasPoint);
    if (node.mask && node.mask->IsLive() && !node.mask->Admits(local)) return false;

    for (const bool onTop : {true, false}) {
        for (const auto& child : node.OwnedChildren() | std::views::reverse) {
            if (child->DrawsOnTop() == onTop && CollectHits(*child, canvasPoint, wanted, hits)) return true;
        }
    }
    if (Catches(node, local)) hits.push_back(&node);
    return hits.size() >= wanted;
}

std::vector<Node*> Hits(Vec2 point, size_t wanted) {
    std::vector<Node*> hits;
    CollectHits(Engine::Current().Canvas(), Screen::ScreenToCanvas(point), wanted, hits);
    return hits;
}

/// The topmost hit at many points of a tree that stays as it is meanwhile, as `HitAt` finds it. The walk down the tree,
/// which does not depend on the point, is done once: what is left for a point is a list of the nodes that can catch a
/// tap, in the order that the walk meets them, each with the masks above it.
class HitOrder {
public:
    HitOrder() { Gather(Engine::Current().Canvas(), kNoMask); }

    Node* At(Vec2 point) const {
        const Vec2 canvasPoint = Screen::ScreenToCanvas(point);
        for (const Catcher& catcher : catchers) {
            if (!AreAllAdmitting(catcher.mask, canvasPoint)) continue;
            const Vec2 local = catcher.toLocal.Apply(canvasPoint);
            const bool catches = catcher.node->graphic && catcher.node->graphic->IsLive()
                                     ? catcher.node->graphic->Hits(local)
                                     : catcher.node->LocalRect().Contains(local);
            if (catches) return catcher.node;
        }
        return nullptr;
    }

private:
    static constexpr size_t kNoMask = SIZE_MAX;

    struct MaskAbove {
        const Mask* mask;
        Transform toLocal;
        size_t outer;
    };

    struct Catcher {
        Node* node;
        Transform toLocal;
        size_t mask;
    };

    /// The same tests as `CollectHits`, but for those that depend on the point.
    void Gather(Node& node, size_t mask) {
        if (!node.IsActive() || node.ToCanvas().Determinant() == 0) return;
        if (node.group && node.group->IsLive() && !node.group->CatchesTaps()) return;
        const Transform toLocal = node.ToCanvas().Inverse();
        if (node.mask && node.mask->IsLive()) {
            masks.push_back({node.mask, toLocal, mask});
            mask = masks.size() - 1;
        }
        for (const bool onTop : {true, false}) {
            for (const auto& child : node.OwnedChildren() | std::views::reverse) {
                if (child->DrawsOnTop() == onTop) Gather(*child, mask);
            }
        }
        const bool mayCatch = node.graphic && node.graphic->IsLive() ? node.graphic->CatchesTaps() : HasTapArea(node);
        if (mayCatch) catchers.push_back({&node, toLocal, mask});
    }

    bool AreAllAdmitting(size_t mask, Vec2 canvasPoint) const {
        for (; mask != kNoMask; mask = masks[mask].outer) {
            if (!masks[mask].mask->Admits(masks[mask].toLocal.Apply(canvasPoint))) return false;
        }
        return true;
    }

    std::vector<MaskAbove> masks;
    std::vector<Catcher> catchers;
};

Node* TapReceiver(Node* hit) {
    Node* clicked = Receivers<ClickHandler>(hit).Target();
    return clicked ? clicked : Receivers<PressHandler>(hit).Target();
}

/// The part of a node that the screen and the masks above it leave, in canvas units.
Rect VisibleBounds(const Node& node) {
    Rect bounds = node.CanvasBounds().Intersection({{}, Screen::CanvasSize()});
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->mask && above->mask->IsLive()) bounds = bounds.Intersection(above->CanvasBounds());
    }
    return bounds;
}

/// Tries points of the node, from its middle outward, until `accepts` is content with what lies there.
template <class Predicate, class HitFinder = Node* (*)(Vec2)>
std::optional<Vec2> FindPoint(const Node& node, Predicate accepts, HitFinder hitAt = HitAt) {
    static constexpr float kShares[] = {0.5f, 0.27f, 0.73f, 0.04f, 0.96f};
    const Rect bounds = VisibleBounds(node);
    if (!node.IsActiveInTree() || bounds.IsEmpty()) return std::nullopt;
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = Screen::CanvasToScreen(bounds.min + bounds.Size() * Vec2{x, y});
            if (Node* hit = hitAt(point); hit && accepts(hit)) return point;
        }
    }
    return std::nullopt;
}

template <class... Handlers>
std::vector<Tappable> FindReachable(Node* (*receiverOf)(Node* hit)) {
    std::vector<Tappable> found;
    // Most of the controls of a screen that a panel covers are tried at every one of their points.
    const HitOrder hits;
    const auto hitAt = [&](Vec2 point) { return hits.At(point); };
    for (Component* component : Engine::Current().Canvas().GetAllInChildren<Component>()) {
        Node* node = component->node;
        if (!(dynamic_cast<Handlers*>(component) || ...) || !TakesInput(*component)) continue;
        if (!found.empty() && found.back().node == node) continue;
        if (const auto* control = dynamic_cast<Control*>(component); control && !control->AcceptsInput()) continue;
        if (const auto point = FindPoint(*node, [&](Node* hit) { return receiverOf(hit) == node; }, hitAt)) {
            found.push_back({node, *point});
        }
    }
    return found;
}

} // namespace

Node* HitAt(Vec2 point) {
    const std::vector<Node*> hits = Hits(point, 1);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Node*> AllHitsAt(Vec2 point) {
    return Hits(point, SIZE_MAX);
}

Node* TapReceiverAt(Vec2 point) {
    return TapReceiver(HitAt(point));
}

std::optional<Vec2> TapPoint(Node& node) {
    // A point where the node's own receiver answers is better than one on another control inside it.
    if (const Node* receiver = TapReceiver(&node); receiver == &node) {
        if (const auto point = FindPoint(node, [&](Node* hit) { return TapReceiver(hit) == receiver; })) return point;
    }
    return FindPoint(node, [&](Node* hit) {
        const Node* receiver = TapReceiver(hit);
        return hit->IsWithin(&node) || node.IsWithin(hit) || (receiver && node.IsWithin(receiver));
    });
}

std::vector<Tappable> Tappables() {
    return FindReachable<ClickHandler, PressHandler>(TapReceiver);
}

std::vector<Tappable> Draggables() {
    return FindReachable<DragHandler>([](Node* hit) { return Receivers<DragHandler>(hit).Target(); });
}

} // namespace velmora

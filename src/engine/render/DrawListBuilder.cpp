#include "engine/render/DrawListBuilder.h"

#include "engine/render/Occlusion.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Mask.h"

namespace velmora {
namespace {

/// The changes that reach every quad below a node.
constexpr uint8_t kInheritedChanges = Node::Moved | Node::Resized | Node::Restyled;

} // namespace

void DrawListBuilder::Refresh(Node& canvas, const Clip& screen, const DrawList& previous, DrawList& list,
                              Ref<Node>& ground) {
    DrawListBuilder builder(list);
    builder.previous = &previous;
    builder.screen = &screen;
    if (Node* hiding = ground.Get(); hiding && StillHides(*hiding)) {
        builder.ground = hiding;
        builder.isUnderGround = true;
    }
    list.Clear();
    builder.AddNode(canvas, {.clip = &screen}, 0);
    if (builder.hasGone || builder.isUnderGround) {
        // What it was taken to hide is drawn after all. This walk has marked the nodes as seen, so nothing is copied
        // from the last list.
        DrawListBuilder again(list);
        again.previous = &previous;
        again.screen = &screen;
        list.Clear();
        again.AddNode(canvas, {.clip = &screen}, std::nullopt);
        builder.found = again.found;
    }
    ground = builder.found;
    list.Finish();
}

bool DrawListBuilder::StillHides(const Node& ground) {
    constexpr uint8_t kOwnChanges = Node::Moved | Node::Resized | Node::Repainted | Node::Restyled;
    if (!ground.IsActiveInTree() || (ground.changes & kOwnChanges)) return false;
    for (const Node* above = ground.Parent(); above; above = above->Parent()) {
        if (above->changes & kInheritedChanges) return false;
    }
    return true;
}

void DrawListBuilder::AddSubtree(Node& root, const Rect& bounds) {
    AddNode(root, {.clip = &clips.emplace_back(Clip{.outline = {.bounds = bounds}})}, std::nullopt);
    list.Finish();
}

void DrawListBuilder::AddNode(Node& node, Inherited inherited, PreviousStart previousStart) {
    if (node.changes & kInheritedChanges) previousStart.reset();
    if (previous) node.changes = 0;

    const size_t start = list.Quads().size();
    if (node.group && node.group->IsEnabled()) {
        inherited.alpha *= node.group->Alpha();
        if (node.group->FadesAsOne() && inherited.alpha > 0) inherited.sheetAlpha *= std::exchange(inherited.alpha, 1);
        if (node.group->GetMaterial()) inherited.material = node.group->GetMaterial().get();
    }
    const bool isGround = &node == ground;
    if (isGround) isUnderGround = false;
    // A node on the way to the ground is drawn before it.
    if (!isUnderGround && inherited.alpha > 0 && node.graphic && node.graphic->IsEnabled()) {
        AddGraphic(node, inherited);
    }
    if (isGround && found != &node) hasGone = true;
    if (node.mask && node.mask->IsEnabled()) inherited.clip = &ClipOf(*node.mask, *inherited.clip);

    if (inherited.alpha <= 0 || inherited.clip->outline.bounds.IsEmpty()) {
        // With the mark left standing, what moves in a hidden subtree asks for no drawing.
        node.changes |= Node::Below;
        return;
    }
    bool isAnyOnTop = false;
    for (const auto& child : node.OwnedChildren()) {
        isAnyOnTop |= child->DrawsOnTop();
        if (!child->DrawsOnTop()) AddChild(*child, inherited, start, previousStart);
    }
    if (!isAnyOnTop) return;
    for (const auto& child : node.OwnedChildren()) {
        if (child->DrawsOnTop()) AddChild(*child, inherited, start, previousStart);
    }
}

void DrawListBuilder::AddGraphic(Node& node, const Inherited& inherited) {
    Graphic& graphic = *node.graphic;
    Color plainTint = graphic.StateTint();
    plainTint.a *= inherited.alpha * graphic.Alpha();
    const Transform& toCanvas = node.ToCanvas();
    if (plainTint.a <= 0 || toCanvas.Determinant() == 0) return;

    // What is drawn smaller than its size is mostly on its way to it, as a popup that grows in, and is drawn for that
    // size, so that its pictures do not load each of their versions in turn.
    const float scale = std::max({toCanvas.xAxis.Length(), toCanvas.yAxis.Length(), 1.0f});
    const Mesh& mesh = graphic.CurrentMesh(pixelsPerUnit * scale);
    if (!toCanvas.Bounds(mesh.Bounds()).Overlaps(inherited.clip->outline.bounds)) return;
    const Material* material = graphic.GetMaterial() ? graphic.GetMaterial().get() : inherited.material;
    const DrawState state{toCanvas,  plainTint * graphic.GetColor().WithAlpha(1),
                          plainTint, inherited.clip,
                          material,  inherited.sheetAlpha};
    const size_t first = list.Quads().size();
    list.Add(mesh, state);
    if (!screen) return;
    for (size_t index = first; index < list.Quads().size(); ++index) {
        if (PaintsWhole(list.Quads()[index], state, screen->outline.bounds, pixelsPerUnit)) found = &node;
    }
}

void DrawListBuilder::AddChild(Node& child, const Inherited& inherited, size_t parentStart,
                               PreviousStart previousParentStart) {
    std::optional<Node::DrawnQuads>& drawn = child.drawnQuads;
    if (!child.IsActive()) {
        if (previous) drawn.reset();
        return;
    }
    if (IsHidden(child)) return LeaveOut(child);

    const size_t start = list.Quads().size();
    const PreviousStart previousStart =
        drawn && previousParentStart ? PreviousStart(*previousParentStart + drawn->offset) : std::nullopt;
    if (previousStart && child.changes == 0) {
        list.Copy(*previous, *previousStart, drawn->count);
        // Unchanged, the ground in it hides as much as it did.
        if (isUnderGround) PassGround(child);
    } else {
        AddNode(child, inherited, previousStart);
    }
    if (previous)
        drawn = {static_cast<uint32_t>(start - parentStart), static_cast<uint32_t>(list.Quads().size() - start)};
}

bool DrawListBuilder::IsHidden(const Node& child) const {
    return isUnderGround && !ground->IsWithin(&child);
}

// Left out as a hidden subtree is, with its mark left standing, so that what changes in it asks for no drawing. It
// is drawn anew, rather than copied, once the ground lifts.
void DrawListBuilder::LeaveOut(Node& child) {
    child.changes |= Node::Below;
    if (previous) child.drawnQuads.reset();
}

void DrawListBuilder::PassGround(const Node& node) {
    if (!ground->IsWithin(&node)) return;
    isUnderGround = false;
    found = ground;
}

const Clip& DrawListBuilder::ClipOf(Mask& mask, const Clip& outer) {
    return (previous ? mask.drawnClip : clips.emplace_back()) = mask.Narrow(outer);
}

} // namespace velmora

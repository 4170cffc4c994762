#include "engine/render/DrawListBuilder.h"

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Mask.h"

namespace velmora {
namespace {

/// The changes that reach every quad below a node.
constexpr uint8_t kInheritedChanges = Node::Moved | Node::Resized | Node::Restyled;

} // namespace

void DrawListBuilder::Refresh(Node& canvas, const Clip& screen, const DrawList& previous, DrawList& list) {
    DrawListBuilder builder(list);
    builder.previous = &previous;
    list.Clear();
    builder.AddNode(canvas, {.clip = &screen}, 0);
    list.Finish();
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
    if (inherited.alpha > 0 && node.graphic && node.graphic->IsEnabled()) AddGraphic(node, inherited);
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
    list.Add(mesh, {toCanvas, plainTint * graphic.GetColor().WithAlpha(1), plainTint, inherited.clip, material,
                    inherited.sheetAlpha});
}

void DrawListBuilder::AddChild(Node& child, const Inherited& inherited, size_t parentStart,
                               PreviousStart previousParentStart) {
    std::optional<Node::DrawnQuads>& drawn = child.drawnQuads;
    if (!child.IsActive()) {
        if (previous) drawn.reset();
        return;
    }

    const size_t start = list.Quads().size();
    const PreviousStart previousStart =
        drawn && previousParentStart ? PreviousStart(*previousParentStart + drawn->offset) : std::nullopt;
    if (previousStart && child.changes == 0) {
        list.Copy(*previous, *previousStart, drawn->count);
    } else {
        AddNode(child, inherited, previousStart);
    }
    if (previous)
        drawn = {static_cast<uint32_t>(start - parentStart), static_cast<uint32_t>(list.Quads().size() - start)};
}

const Clip& DrawListBuilder::ClipOf(Mask& mask, const Clip& outer) {
    return (previous ? mask.drawnClip : clips.emplace_back()) = mask.Narrow(outer);
}

} // namespace velmora

#pragma once

#include <deque>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace velmora {

/// Walks a tree in drawing order and fills a draw list with its graphics.
class DrawListBuilder {
public:
    /// Brings the screen's list up to date. What has not changed since `previous` is copied from it in one piece.
    static void Refresh(Node& canvas, const Clip& screen, const DrawList& previous, DrawList& list);

    /// For a list of its own, which leaves the screen's bookkeeping alone and is good while the builder lives.
    /// `pixelsPerUnit` is what a canvas unit will take where the list is drawn.
    explicit DrawListBuilder(DrawList& list, float pixelsPerUnit = Screen::ScaleFactor())
        : list(list), pixelsPerUnit(pixelsPerUnit) {}
    /// The node is drawn even where those above it are faded out or masked.
    void AddSubtree(Node& root, const Rect& bounds);

private:
    struct Inherited {
        const Clip* clip = nullptr;
        float alpha = 1;
        const Material* material = nullptr;
        float sheetAlpha = 1;
    };

    /// Where a node's quads start in the previous list, if they are still of use.
    using PreviousStart = std::optional<size_t>;

    void AddNode(Node& node, Inherited inherited, PreviousStart previousStart);
    void AddGraphic(Node& node, const Inherited& inherited);
    void AddChild(Node& child, const Inherited& inherited, size_t parentStart, PreviousStart previousParentStart);
    const Clip& ClipOf(Mask& mask, const Clip& outer);

    DrawList& list;
    float pixelsPerUnit;
    const DrawList* previous = nullptr;
    std::deque<Clip> clips;
};

} // namespace velmora

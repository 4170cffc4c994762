#pragma once

#include <deque>

#include "base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace velmora {

/// Walks a tree in drawing order and fills a draw list with its graphics.
class DrawListBuilder {
public:
    /// Brings the screen's list up to date. What has not changed since `previous` is copied from it in one piece.
    /// What an opaque box over the whole screen hides, as the cover does while a scene is changed under it, is left
    /// out: `ground` is the node of the last such box, kept from list to list, and what is drawn before it is not
    /// looked at until the box fades or goes. So a scene that is built under the cover makes its meshes and reads its
    /// pictures' versions in the frame in which the cover begins to fade, not in the one that builds it.
    static void Refresh(Node& canvas, const Clip& screen, const DrawList& previous, DrawList& list, Ref<Node>& ground);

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

    /// Whether the box of the last list may still hide what is drawn before it: it has not changed, nor has any
    /// node above it in a way that reaches it. It is looked at again as it is drawn.
    static bool StillHides(const Node& ground);

    void AddNode(Node& node, Inherited inherited, PreviousStart previousStart);
    void AddGraphic(Node& node, const Inherited& inherited);
    void AddChild(Node& child, const Inherited& inherited, size_t parentStart, PreviousStart previousParentStart);
    /// Whether the child comes before the ground and is not on the way to it.
    bool IsHidden(const Node& child) const;
    void LeaveOut(Node& child);
    void PassGround(const Node& node);
    const Clip& ClipOf(Mask& mask, const Clip& outer);

    DrawList& list;
    float pixelsPerUnit;
    const DrawList* previous = nullptr;
    std::deque<Clip> clips;
    /// Where the list is the screen's.
    const Clip* screen = nullptr;
    /// The box that hid what came before it in the last list, until the walk has passed it.
    Node* ground = nullptr;
    bool isUnderGround = false;
    /// The ground no longer paints the whole screen, so what was left out must be drawn after all.
    bool hasGone = false;
    /// The last box of this list that paints the whole screen.
    Node* found = nullptr;
};

} // namespace velmora

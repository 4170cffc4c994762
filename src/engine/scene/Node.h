#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/fields/ComponentType.h"
#include "engine/ui/layout/LayoutState.h"

namespace velmora {

class Graphic;
class Group;
class Mask;

/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// What re-parenting leaves as it was: the node's values, or where it is on screen.
enum class Keep { Local, World };

/// A rectangle in the tree that everything on screen belongs to. It owns its children and its components.
///
/// Its own space has its origin at its pivot. The pointers that it returns are good for the current call; keep a `Ref`.
class Node final : public Tracked {
public:
    /// What the renderer has not seen yet. `Restyled` is of its group or mask; `Below` is of some descendant.
    enum Change : uint8_t { Moved = 1, Resized = 2, Restructured = 4, Repainted = 8, Restyled = 16, Below = 32 };

    explicit Node(std::string name = "");
    ~Node() override;

    std::string name;
    std::string tag;
    /// A cover or busy indicator: the player is stuck if it never goes away.
    bool blocking = false;

    // The tree

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Node* Child(int index) const { return children.at(index).get(); }
    /// A copy of the list, so the tree may change inside a loop over it.
    std::vector<Node*> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node* ancestor) const;
    /// The names from the top down, for messages.
    std::string Path() const;

    /// A new last child that fills this node.
    Node* AddChild(std::string childName = "");
    /// Takes a subtree that has no parent as the last child, and wakes it if this node is active.
    Node* Adopt(std::unique_ptr<Node> child);
    /// Makes this the last child of `newParent`. Null takes it off the screen, to be destroyed with the scene.
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    /// A copy of this subtree as it is now, as the last child of `newParent`; its pieces point into the copy.
    Node* Clone(Node* newParent) const;

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// The nearest descendant of that name, active or not; "a/b" is a "b" somewhere below an "a".
    Node* Find(std::string_view path) const;
    Node* FindByTag(std::string_view wanted) const;

    // Activity and destruction

    /// Its own switch.
    bool IsActive() const { return isActive; }
    /// Whether it and all its parents are active.
    bool IsActiveInTree() const { return isActiveInTree; }
    void SetActive(bool active);

    /// Destroys it at the end of the frame, or of the first frame after `delay` seconds.
    void Destroy(float delay = 0);
    /// References to it are empty on return. Its memory lasts until the frame's end, so its own code may run on.
    void DestroyNow();
    /// Takes the children out at once, and destroys them at the end of the frame.
    void DestroyChildren();

    // Components. `T` may be a base class or an interface.

    template <class T>
    T* Add() {
        return static_cast<T*>(Attach(ComponentType::Of<T>().Make()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this node or the first one below it.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        T* found = Get<T>();
        for (size_t index = 0; !found && index < children.size(); ++index) {
            if (search == Search::All || children[index]->isActive) found = children[index]->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> all;
        CollectComponents(all, search);
        return all;
    }

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own. The getters and
    // setters speak of them as they are written; a mirrored node is shown from the other side (`IsMirrored`).

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// Of the lower-left and the upper-right corner from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// In its own space, as it is shown.
    Rect LocalRect() const { return Rect::FromSize(-ShownPivot() * size, size); }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Whatever its anchors.
    void SetSize(Vec2 value);
    void SetWidth(float width);
    void SetHeight(float height);
    void FillParent();

    // Right to left. In a right-to-left language a node's horizontal anchors, pivot and shift are taken from the other
    // side of its parent, so that what is anchored to the left stands at the right.

    /// Its own say: false keeps it and everything below it as in a left-to-right language, and true below such a node
    /// turns its part around again, within its parent. Without one it does as the node above it.
    std::optional<bool> Mirrors() const { return mirrors; }
    void SetMirrors(std::optional<bool> value);
    /// Whether it is in a right-to-left language, and the nearest `mirrors` at or above it, if any, is true.
    bool IsInMirroredTree() const;
    /// Whether its place is taken from the other side now: in a mirrored tree, and not placed by a layout group or by
    /// a piece that mirrors what it places by itself.
    bool IsMirrored() const;
    /// Set by a piece that places this node and mirrors that itself (a scroll view's content, a slider's handle).
    bool placesItself = false;

    // For layout. Unlike the setters above, these do not make a size the node's own. Axis 0 is x.

    void FitLength(int axis, float length);
    /// Anchors it to the parent's left or top edge, from which `start` counts.
    void Place(int axis, float start, float length);
    LayoutState layout;

    // Position, rotation and scale

    /// Of the pivot: in the parent's space, in canvas units and in world units.
    Vec2 LocalPosition() const { return AnchorPoint() + ShownShift(); }
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    Vec2 WorldPosition() const;
    void SetLocalPosition(Vec2 value);
    void SetCanvasPosition(Vec2 value);
    void SetWorldPosition(Vec2 value);

    /// Degrees counter-clockwise, from 0 up to 360.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    /// Its own and all its parents' together.
    float CanvasRotation() const { return rotation + (parent ? parent->CanvasRotation() : 0); }
    void SetCanvasRotation(float degrees) { SetRotation(degrees - (parent ? parent->CanvasRotation() : 0)); }
    /// Degrees about the x and the y axis, as a card turns over.
    Vec2 Tilt() const { return tilt; }
    void SetTilt(Vec2 degrees);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float both) { SetScale({both, both}); }
    /// A further scale about its middle, by which a button gives way without disturbing whatever animates `Scale`.
    float Squeeze() const { return squeeze; }
    void SetSqueeze(float value);

    /// From its own space to the parent's, and to the canvas.
    Transform ToParent() const;
    const Transform& ToCanvas() const;
    Vec2 LocalToCanvas(Vec2 point) const { return ToCanvas().Apply(point); }
    Vec2 CanvasToLocal(Vec2 point) const { return ToCanvas().Inverse().Apply(point); }
    Vec2 LocalToWorld(Vec2 point) const;
    Vec2 WorldToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 LocalTo(const Node& other, Vec2 point) const { return other.CanvasToLocal(LocalToCanvas(point)); }
    /// The upright rectangle around it, in canvas units.
    Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }
    /// Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> WorldCorners() const;

    // Drawing

    /// Whether it is drawn, and takes taps, above its siblings.
    bool DrawsOnTop() const { return drawsOnTop; }
    void SetDrawsOnTop(bool value);
    void MarkChanged(Change change);
    /// Forgets where it and all below it are on the canvas, as after it has moved.
    void NoteMoved();
    /// The `Change` bits, which the renderer clears.
    uint8_t changes = Moved | Resized | Restructured;

    /// Short cuts to its components of these kinds, enabled or not, which set them.
    Graphic* graphic = nullptr;
    Group* group = nullptr;
    Mask* mask = nullptr;

    /// Where the renderer put this subtree's quads, counted from its parent's first.
    struct DrawnQuads {
        uint32_t offset;
        uint32_t count;
    };
    std::optional<DrawnQuads> drawnQuads;

private:
    friend class Component;
    friend class Engine;

    template <class T>
    void CollectComponents(std::vector<T*>& all, Search search) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : children) {
            if (search == Search::All || child->isActive) child->CollectComponents(all, search);
        }
    }

    std::unique_ptr<Node> Release();
    void Insert(std::unique_ptr<Node> child);
    void AfterInsertion();
    void NoteChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void ExpireSubtree();

    Vec2 AnchorPoint() const;
    Vec2 AnchoredSpan() const;
    Vec2 ShownPivot() const;
    Vec2 ShownShift() const;
    void SetOwnLength(int axis, float length);
    void RefreshRect();
    void ForgetTransforms();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 size;
    Vec2 scale{1, 1};
    Vec2 tilt;
    float rotation = 0;
    float squeeze = 1;
    mutable Transform toCanvas;
    mutable bool isTransformKnown = false;

    bool isActive = true;
    bool isActiveInTree = false;
    bool isBeingDestroyed = false;
    bool drawsOnTop = false;
    std::optional<bool> mirrors;
};

} // namespace velmora

/*
 * Keeps the node tree: who owns whom, which nodes are active, and how a subtree ends. Adopt and
 * SetParent both link a node with Insert and then call AfterInsertion, which renews its place,
 * size and activity before the new parent's components hear of it. Activity spreads down from a
 * parent, and components are told once the flags are set. DestroyNow switches a subtree off, ends
 * its components, empties the references and hands the memory to Disposal or the Graveyard.
 */
#include "engine/scene/Node.h"

#include <deque>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/scene/Graveyard.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

// Breadth first, so a shallower match wins; `root` itself is not tested. `matches` may return a
// node other than the one it was given, as Find does.
template <class Predicate>
Node* FindNearest(const Node& root, Predicate matches) {
    for (std::deque<const Node*> queue{&root}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->OwnedChildren()) {
            if (Node* found = matches(*child)) return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    Graveyard::CountFreed();
    // Freed in the graveyard, it leaves its children there, each to be freed in its turn.
    if (!Graveyard::IsFreeing()) return;
    // The pointers moved from are null, so destroying `children` afterwards frees no child and a
    // deep tree causes no deep recursion.
    for (std::unique_ptr<Node>& child : children) Graveyard::TakeBack(std::move(child));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list(children.size());
    std::ranges::transform(children, list.begin(), &std::unique_ptr<Node>::get);
    return list;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

// Unnamed nodes leave no empty part: "a", "" and "b" from the top down give "a/b".
std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Node* Node::AddChild(std::string childName) {
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
    Node* adopted = child.get();
    Insert(std::move(child));
    adopted->AfterInsertion();
    return adopted;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = Engine::Current().scenes.Offstage();
    if (newParent == parent || isBeingDestroyed) return;
    if (newParent->IsWithin(this)) throw std::logic_error("a node cannot become its own descendant: " + Path());

    // Taken before Release, while the node's canvas transform still comes from its former parent.
    const Transform placement = newParent->ToCanvas().Inverse() * ToCanvas();
    const Vec2 formerSize = size;
    Node* formerParent = parent;
    newParent->Insert(Release());
    // With a zero determinant, as under a parent scaled flat, no rotation and scale can be
    // recovered, so the local values stay.
    if (keep == Keep::World && placement.Determinant() != 0) {
        // A mirrored placement becomes a negative x scale: axes (-2, 0) and (0, 3) give mirror -1,
        // right (2, 0), scale (-2, 3) and rotation 0.
        const float mirror = placement.Determinant() < 0 ? -1 : 1;
        const Vec2 right = placement.xAxis * mirror;
        SetScale({right.Length() * mirror, placement.yAxis.Length()});
        SetRotation(std::atan2(right.y, right.x) / kRadiansPerDegree);
        // Makes up for the new parent's anchor span: a width of 100 over a span of 300 gives -200.
        sizeDelta = formerSize - AnchoredSpan();
        SetLocalPosition(placement.origin);
    }
    AfterInsertion();
    formerParent->NoteChildrenChanged();
    for (size_t index = 0; index < components.size(); ++index) components[index]->Notify(&Component::OnParentChanged);
}

// Needs a parent. `isActiveInTree` keeps its value, so a move between two active parents neither
// disables nor enables anything.
std::unique_ptr<Node> Node::Release() {
    auto& siblings = parent->children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void Node::Insert(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

void Node::AfterInsertion() {
    // Remembered because a component woken by RefreshActivity may move this node again, and the
    // parent that received it must still be told.
    Node* holder = parent;
    NoteMoved();
    RefreshRect();
    RefreshActivity();
    holder->NoteChildrenChanged();
}

void Node::NoteChildrenChanged() {
    if (layout.group) InvalidateLayout(*this);
    MarkChanged(Restructured);
    // By index, since a handler may add components and reallocate the list.
    for (size_t index = 0; index < components.size(); ++index) components[index]->Notify(&Component::OnChildrenChanged);
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // In a b c d, moving a to 2 gives b c a d, and moving d to 1 gives a d b c; the others keep
    // their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent->NoteChildrenChanged();
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    return FindNearest(*this, [&](Node& candidate) -> Node* {
        if (candidate.name != path.substr(0, slash)) return nullptr;
        // Null from the inner search lets the outer one go on, so an "a" without a "b" below it
        // does not hide a later "a" that has one.
        return slash == std::string_view::npos ? &candidate : candidate.Find(path.substr(slash + 1));
    });
}

Node* Node::FindByTag(std::string_view wanted) const {
    return FindNearest(*this, [&](Node& candidate) { return candidate.tag == wanted ? &candidate : nullptr; });
}

void Node::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    RefreshActivity();
    if (parent) parent->NoteChildrenChanged();
}

// The whole subtree takes its new state before any component hears of it.
void Node::RefreshActivity() {
    const bool active = isActive && !isBeingDestroyed && parent && parent->isActiveInTree;
    if (active == isActiveInTree) return;
    std::vector<Component*> affected;
    SpreadActivity(active, affected);
    for (Component* component : affected) component->RefreshLife();
}

void Node::SpreadActivity(bool active, std::vector<Component*>& affected) {
    isActiveInTree = active;
    if (active) Layout::NoteActivated(*this);
    for (const auto& child : children) {
        // A child that is switched off is inactive already and stays so, whatever happens above
        // it. Children come before this node's own components, which gives the order in which they
        // are told.
        if (child->isActive && !child->isBeingDestroyed) child->SpreadActivity(active, affected);
    }
    for (const auto& component : components) affected.push_back(component.get());
}

void Node::Destroy(float delay) {
    Engine::Current().disposal.DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    // The flag is set last, so a node without a parent is not marked, and a handler that calls
    // this again returns here.
    if (!parent || IsExpired() || std::exchange(isBeingDestroyed, true)) return;
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(Search::All)) {
        // A handler that ran earlier may have moved a listed component's node out of this subtree;
        // that one lives on.
        if (component->node->IsWithin(this)) component->EndLife();
    }
    ExpireSubtree();

    Node* formerParent = parent;
    std::unique_ptr<Node> self = Release();
    formerParent->NoteChildrenChanged();
    if (!Graveyard::IsOpen()) return Engine::Current().disposal.Bury(std::move(self));

    // What may own requests or pictures goes with the frame, as it would have; the rest waits in the graveyard.
    const auto keepWhatMayWait = [](Node& node, const auto& inChildren) -> void {
        std::erase_if(node.components, [&](std::unique_ptr<Component>& component) {
            if (Graveyard::MayWait(*component)) return false;
            Engine::Current().disposal.Bury(std::move(component));
            return true;
        });
        for (const auto& child : node.children) inChildren(*child, inChildren);
    };
    keepWhatMayWait(*self, keepWhatMayWait);
    Graveyard::Bury(std::move(self));
}

// Bottom up, and each node expires after its components have had OnDetach.
void Node::ExpireSubtree() {
    for (const auto& child : children) child->ExpireSubtree();
    for (const auto& component : components) {
        if (component->IsExpired()) continue;
        component->isEnded = true;
        component->Call(&Component::OnDetach);
        component->Leave();
    }
    Expire();
}

void Node::DestroyChildren() {
    // Loops over a copy, because SetParent takes each child out of `children`.
    for (Node* child : Children()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    // The plain pointer outlives a reallocation of `components`, should waking this one add
    // others.
    Component* attached = components.emplace_back(std::move(component)).get();
    attached->Join(*this);
    attached->RefreshLife();
    return attached;
}

void Node::SetDrawsOnTop(bool value) {
    // The order among siblings is the parent's affair, so the parent is marked.
    if (std::exchange(drawsOnTop, value) != value && parent) parent->MarkChanged(Restructured);
}

void Node::MarkChanged(Change change) {
    changes |= change;
    // Stops at the first ancestor that has `Below`, relying on all above it having the bit too.
    // Clearing it on a higher node alone would keep later changes from reaching the top.
    for (Node* above = parent; above && !(above->changes & Below); above = above->parent) above->changes |= Below;
}

} // namespace velmora

/*
 * Settles stale nodes from the top down, widths before heights. InvalidateLayout marks a node and
 * its ancestors for as long as groups place them, and queues the topmost. Run drains the queue:
 * Apply sizes a node, has its group arrange the items and descends into those still stale, while
 * Layout::Measure tells what size a node asks for. The queue, the waiting actions and the reading
 * direction are shared by the whole program.
 */
#include "engine/ui/layout/Layout.h"

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/time/WorkTally.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
/// Sizes that keep changing each other are left for the next frame after this many rounds.
constexpr int kMostRounds = 16;

std::vector<Ref<Node>> queue;
std::vector<Action> whenDone;
bool isRightToLeft = false;

constexpr uint8_t Bit(Axis axis) {
    return 1 << Index(axis);
}

template <class T>
T* IfEnabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

/// The group that places this node, or null.
LayoutGroup* GroupAbove(const Node& node) {
    LayoutGroup* group = node.Parent() ? IfEnabled(node.Parent()->layout.group) : nullptr;
    return group && LayoutGroup::TakesPart(node) ? group : nullptr;
}

bool HugsContent(const Node& node, Axis axis) {
    const int at = Index(axis);
    // With its anchors apart, a node's length follows its parent's, so there it can't hug its
    // content.
    return node.layout.hugsContent[at] && node.AnchorMin()[at] == node.AnchorMax()[at];
}

bool HasWork(const Node& node) {
    const LayoutState& state = node.layout;
    return state.group || state.contentFitter || state.aspectFitter || HugsContent(node, Axis::Horizontal) ||
           HugsContent(node, Axis::Vertical);
}

void Enqueue(Node& node) {
    // The flag is set last, and just for a node that does get queued. An inactive one stays stale
    // and unflagged until NoteActivated brings it back here.
    if (node.IsActiveInTree() && HasWork(node) && !std::exchange(node.layout.isQueued, true)) queue.emplace_back(&node);
}

void MarkStale(Node& node) {
    node.layout.staleAxes = LayoutState::kBothAxes;
    if (!node.layout.group) return;
    for (const Axis axis : kAxes) node.layout.group->ForgetMeasure(axis);
}

LayoutSize MeasureContent(Node& node, Axis axis) {
    // A group speaks for the whole node; without one, the largest answer among its enabled sources
    // counts.
    if (LayoutGroup* group = IfEnabled(node.layout.group)) return group->Measure(axis);
    LayoutSize largest;
    for (const auto& component : node.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(IfEnabled(component.get()));
        if (!source) continue;
        const LayoutSize size = source->Measure(axis);
        largest = {std::max(largest.min, size.min), std::max(largest.preferred, size.preferred),
                   std::max(largest.flexible, size.flexible)};
    }
    // Text can wrap to be narrower, but nothing makes it lower.
    if (axis == Axis::Vertical && largest.min < 0) largest.min = largest.preferred;
    return largest;
}

LayoutSize WithElement(const Node& node, Axis axis, LayoutSize size) {
    const LayoutElement* element = IfEnabled(node.layout.element);
    if (element) size = element->Override(size, axis);
    // The minimum wins: min 100 and preferred 60 become 100 and 100.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

FitMode FitterMode(const Node& node, Axis axis) {
    const ContentFitter* fitter = IfEnabled(node.layout.contentFitter);
    return fitter ? fitter->Mode(axis) : FitMode::None;
}

/// Sizes a node that no group places.
void Fit(Node& node, Axis axis) {
    AspectFitter* aspect = IfEnabled(node.layout.aspectFitter);
    if (aspect && aspect->Fit(axis)) return;
    const FitMode mode = FitterMode(node, axis);
    if (mode == FitMode::None && !HugsContent(node, axis)) return;
    const LayoutSize size = Layout::Measure(node, axis);
    if (size.preferred >= 0) node.FitLength(Index(axis), size.preferred);
}

void Apply(Node& node, Axis axis) {
    // A node that a group places has its length from that group's Arrange, and fitting it here
    // would undo that.
    if (!GroupAbove(node) || !node.IsActive()) Fit(node, axis);
    // Cleared before the items are arranged, so that a mark made meanwhile survives for a later
    // pass.
    node.layout.staleAxes &= ~Bit(axis);
    LayoutGroup* group = IfEnabled(node.layout.group);
    if (!group) return;

    const std::vector<Node*> items = group->Items();
    group->Arrange(axis, items);
    for (Node* item : items) {
        if (item->layout.staleAxes & Bit(axis)) Apply(*item, axis);
    }
    if (axis == Axis::Horizontal) {
        // Heights follow from the widths that were just settled.
        group->ForgetMeasure(Axis::Vertical);
        // Refresh and the group above go through the vertical axis after the horizontal one, so
        // they meet this mark in the same pass.
        node.layout.staleAxes |= Bit(Axis::Vertical);
    }
}

void Refresh(Node& node) {
    for (const Axis axis : kAxes) {
        if (node.layout.staleAxes & Bit(axis)) Apply(node, axis);
    }
}

/// Its rectangle depends on those above it, so they go first.
void RefreshFromTop(Node& node) {
    if (node.Parent()) RefreshFromTop(*node.Parent());
    Refresh(node);
}

void RunQueue() {
    // Takes the whole queue at once; what is queued meanwhile waits for the next round.
    for (Node* node : std::exchange(queue, {})) {
        if (!node) continue;
        // Cleared before the refresh, or the node could not be queued again by what the refresh
        // changes.
        node->layout.isQueued = false;
        // An earlier entry may have settled this node already, which leaves no stale axes.
        if (node->layout.staleAxes && node->IsActiveInTree()) Guarded("layout", [&] { RefreshFromTop(*node); });
    }
}

template <class Function>
void ForEachShown(Node& node, Function function) {
    function(node);
    for (Node* child : node.Children()) {
        if (child->IsActive()) ForEachShown(*child, function);
    }
}

} // namespace

void InvalidateLayout(Node& node) {
    Node* top = &node;
    // For a text in a row in a column, all three are marked and the column is queued, since a new
    // text size can move everything in both groups. The climb stops at an inactive node, whose
    // size does not matter to those above.
    for (MarkStale(*top); top->IsActive() && GroupAbove(*top); MarkStale(*top)) top = top->Parent();
    Enqueue(*top);
}

// Works at once instead of waiting for Run. The last pass reaches nodes that no group leads to;
// the node may stay queued, but RunQueue then finds nothing stale.
void Layout::Rebuild(Node& node) {
    ForEachShown(node, MarkStale);
    InvalidateLayout(node);
    RefreshFromTop(node);
    ForEachShown(node, Refresh);
}

void Layout::Settle(Node& node) {
    RefreshFromTop(node);
}

// The first that applies decides: the length that follows from the aspect ratio, then a fitter's,
// then the node's own size, then its content. An enabled LayoutElement can override the last
// three.
LayoutSize Layout::Measure(Node& node, Axis axis) {
    const auto exactly = [](float length) { return LayoutSize{length, length, 0}; };
    if (const AspectFitter* aspect = IfEnabled(node.layout.aspectFitter)) {
        if (const float length = aspect->DerivedLength(axis); length >= 0) return exactly(length);
    }
    const FitMode mode = FitterMode(node, axis);
    // A fitter on this axis sets the node's own size aside, and -1 stands for having none.
    const float own = mode == FitMode::None ? node.layout.ownSize[Index(axis)] : -1;
    const LayoutSize size = WithElement(node, axis, own >= 0 ? exactly(own) : MeasureContent(node, axis));
    if (mode == FitMode::None) return size;
    // With min 40 and preferred 90, FitMode::Min gives exactly 40 and FitMode::Preferred exactly
    // 90.
    return exactly(std::max(0.0f, mode == FitMode::Min ? size.min : size.preferred));
}

// Passes over aspect ratio, fitter and own size, to tell what the content and its element ask for.
// Settling first matters because heights can depend on widths.
float Layout::PreferredSize(Node& node, Axis axis) {
    Settle(node);
    return std::max(0.0f, WithElement(node, axis, MeasureContent(node, axis)).preferred);
}

bool Layout::IsRightToLeft() {
    return isRightToLeft;
}

bool Layout::IsPlacedByGroup(const Node& node) {
    return GroupAbove(node) != nullptr;
}

void Layout::SetRightToLeft(bool value) {
    if (std::exchange(isRightToLeft, value) == value) return;
    std::vector<Node*> roots;
    if (Engine::Exists()) roots = {&Engine::Current().Canvas(), Scenes::Current().Offstage()};
    // Trees that hang on neither of those roots are found through their components. Each root is
    // kept once, so no tree is turned twice.
    for (const ComponentType* type : ComponentType::All()) {
        for (Component* component : type->Instances()) {
            Node* root = component->node;
            while (root && root->Parent()) root = root->Parent();
            if (root && std::ranges::find(roots, root) == roots.end()) roots.emplace_back(root);
        }
    }
    for (Node* root : roots) {
        if (root) NoteMirroringChanged(*root);
    }
}

void Layout::NoteMirroringChanged(Node& node) {
    node.NoteMoved();
    node.MarkChanged(Node::Resized);
    if (node.layout.group) InvalidateLayout(node);
    // Alignments, fills and arrows turn with it.
    if (node.graphic) node.graphic->OnPropertyChanged();
    // Goes into inactive children too, so that they are right when they are shown later.
    for (Node* child : node.Children()) NoteMirroringChanged(*child);
}

void Layout::WhenDone(Action action) {
    whenDone.push_back(std::move(action));
}

void Layout::Run() {
    const WorkTally::Stretch layingOut(Work::Layout);
    // Actions wait until the queue is empty. Layout that they make stale is settled in the
    // following rounds, before further actions run; whatever is left after the last round stays
    // for the next call.
    for (int round = 0; round < kMostRounds && !(queue.empty() && whenDone.empty()); ++round) {
        if (!queue.empty()) {
            RunQueue();
            continue;
        }
        // An action may call WhenDone itself; the exchange puts that one in a later batch and
        // keeps this loop's list intact.
        for (const Action& action : std::exchange(whenDone, {})) Guarded("layout", action);
    }
}

void Layout::Reset() {
    isRightToLeft = false;
    queue.clear();
    whenDone.clear();
}

void Layout::NoteActivated(Node& node) {
    if (node.layout.staleAxes) Enqueue(node);
}

void Layout::NoteResized(Node& node, Vec2 formerSize) {
    if (!HasWork(node)) return;
    const bool isNewWidth = formerSize.x != node.Width();
    // Heights can follow from a new width, so both axes go stale. From 100 by 50 to 100 by 70 just
    // the vertical one does, unless an aspect fitter is there, which may derive the width from the
    // height.
    node.layout.staleAxes |= isNewWidth || node.layout.aspectFitter ? LayoutState::kBothAxes : Bit(Axis::Vertical);
    Enqueue(node);
}

} // namespace velmora

/*
 * Works out from the node tree what a player can see, and puts it into words. Visibility is built
 * up in layers: Hider looks for a parent that hides a node, IsShown relies on it, and IsOnScreen
 * adds the masks and the edges of the canvas. Below gathers the nodes that pass such a test,
 * parents before their children, and the lists of nodes and texts come from it. Nothing is kept
 * between calls, so each answer holds only until the tree changes.
 */
#include "screen/Sight.h"

#include "base/OrderedMap.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Mask.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"

namespace velmora::Sight {
namespace {

// Serves both for groups, which hide all that they hold, and for a label's own text.
constexpr float kFaintestAlpha = 0.05f;
constexpr size_t kLongestSummaryList = 60;

bool IsFaded(const Node& node) {
    return node.group && node.group->IsEnabled() && node.group->Alpha() < kFaintestAlpha;
}

// One axis at zero is enough to leave nothing to see.
bool IsFlat(const Node& node) {
    return node.Scale().x == 0 || node.Scale().y == 0;
}

/// The outermost of the node and its parents that keeps it from being shown, or null.
const Node* Hider(const Node& node) {
    const Node* hider = nullptr;
    for (const Node* above = &node; above; above = above->Parent()) {
        // The walk goes on after a match, so a later one replaces it: for a faded button in an
        // inactive dialog, the dialog is the answer.
        if (!above->IsActive() || IsFaded(*above) || IsFlat(*above)) hider = above;
    }
    return hider;
}

// The root itself is not tested. Children are visited even where their parent fails the test,
// since a child may reach into view from a parent that lies outside it. Callers take the order of
// the result for the order of drawing, so it must stay as it is.
void Collect(const Node& root, const std::function<bool(const Node&)>& test, std::vector<Node*>& found) {
    for (const auto& child : root.OwnedChildren()) {
        if (test(*child)) found.push_back(child.get());
        Collect(*child, test, found);
    }
}

// Unlike Collect, this starts with the node itself and skips whatever is inactive. Blockers that
// are faded or out of view are still found, and Blocker sorts them out.
void CollectBlockers(Node& node, std::vector<Node*>& found) {
    if (!node.IsActive()) return;
    if (node.blocking) found.push_back(&node);
    for (const auto& child : node.OwnedChildren()) CollectBlockers(*child, found);
}

std::string Quoted(const std::string& text) {
    // Escapes line breaks, so that a text of several lines keeps to one line of a listing.
    return '"' + Replace(Replace(text, "\"", "\\\""), "\n", "\\n") + '"';
}

std::string LineOf(const Node& node) {
    std::vector<std::string> parts{node.name.empty() ? "-" : node.name};
    if (const std::string text = TextOf(node); !text.empty()) parts.push_back(Quoted(text));
    // These are the full bounds, before any mask cuts them, so they may be larger than what is
    // seen.
    const Rect bounds = node.CanvasBounds();
    parts.push_back(
        fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", bounds.min.x, bounds.min.y, bounds.Width(), bounds.Height()));
    if (const auto* control = node.Get<Control>()) parts.emplace_back(control->AcceptsInput() ? "control" : "disabled");
    if (node.blocking) parts.emplace_back("blocking");
    return Join(parts, " ");
}

void Describe(const Node& node, size_t depth, std::string& lines) {
    // What hides a node hides all below it, so the whole branch can be dropped here.
    if (!IsShown(node)) return;
    const bool isListed = IsOnScreen(node) && (!node.name.empty() || !TextOf(node).empty());
    if (isListed) lines += std::string(2 * depth, ' ') + LineOf(node) + "\n";
    // Adds one level only if this node got a line, so unnamed holders leave no gap in the
    // indentation.
    for (const auto& child : node.OwnedChildren()) Describe(*child, depth + isListed, lines);
}

/// Each entry once, with its count where it repeats.
std::string Listed(const std::vector<std::string>& entries) {
    OrderedMap<std::string, int> counts;
    for (const std::string& entry : entries) ++counts[entry];
    std::vector<std::string> parts;
    for (const auto& [entry, count] : counts)
        parts.push_back(count > 1 ? fmt::format("{} (x{})", entry, count) : entry);
    if (parts.size() > kLongestSummaryList) {
        // The end of the tree is what lies on top.
        parts.erase(parts.begin(), parts.end() - kLongestSummaryList);
        // Overwrites the first entry that was kept: of 75 entries the last 60 stay, and the list
        // shows the dots and 59 of them.
        parts.front() = "...";
    }
    return parts.empty() ? "nothing" : Join(parts, ", ");
}

} // namespace

bool IsShown(const Node& node) {
    return node.IsActiveInTree() && !Hider(node);
}

bool IsOnScreen(const Node& node) {
    if (!IsShown(node)) return false;
    // Masks count as well as the canvas, so a row scrolled out of its masked list is not on
    // screen, though it may lie within the canvas.
    const Rect bounds = UnmaskedBounds(node).Intersection({{}, Screen::CanvasSize()});
    // A node that only holds others may have no size of its own.
    return node.LocalRect().IsEmpty() ? bounds.Width() >= 0 && bounds.Height() >= 0 : !bounds.IsEmpty();
}

bool Scrolls(const Node& node) {
    // The search starts at the parent, so a node does not scroll merely because it handles drags
    // itself.
    return node.Parent() && node.Parent()->GetInParents<DragHandler>();
}

bool IsOnBars(const Node& node) {
    const GUIManager* shell = GUIManager::instance;
    // All of the header counts, but of the footer only its "bar". Without a shell, nothing lies on
    // the bars.
    return shell && (node.IsWithin(shell->Header->node) || node.IsWithin(shell->Footer->node->Find("bar")));
}

// Only the masks of parents cut the bounds, not the node's own. A node from 0 to 300 across, in a
// mask from 100 to 200, keeps 100 to 200. The result may be empty, which callers have to expect.
Rect UnmaskedBounds(const Node& node) {
    Rect bounds = node.CanvasBounds();
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->mask && above->mask->IsEnabled()) bounds = bounds.Intersection(above->CanvasBounds());
    }
    return bounds;
}

std::string Span(const Rect& rect) {
    return fmt::format("({:.0f},{:.0f} to {:.0f},{:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

std::string WhyUnseen(const Node& node) {
    const Node* hider = Hider(node);
    // Nothing hides it, so it must be masked away or off the canvas, and its bounds help to tell
    // where it went.
    if (!hider) return fmt::format("{} is out of view: {}", node.Path(), LineOf(node));
    // Hider matches for one of three reasons, so once the first two are ruled out, the scale is
    // what is left.
    const char* state = !hider->IsActive() ? "inactive" : IsFaded(*hider) ? "faded out" : "scaled to nothing";
    return hider == &node ? fmt::format("{} is {}", node.Path(), state)
                          : fmt::format("{} lies in {}, which is {}", node.Path(), hider->Path(), state);
}

std::vector<Node*> Below(const Node& root, const std::function<bool(const Node&)>& test) {
    std::vector<Node*> found;
    Collect(root, test, found);
    return found;
}

std::vector<Node*> AllOnScreen() {
    return Below(Engine::Current().Canvas(), IsOnScreen);
}

std::vector<Node*> Blockers() {
    std::vector<Node*> found;
    CollectBlockers(Engine::Current().Canvas(), found);
    return found;
}

// The first in the order of the tree, so an outer blocker is named before one that it holds. Null
// if none is on screen.
Node* Blocker() {
    for (Node* blocker : Blockers()) {
        if (IsOnScreen(*blocker)) return blocker;
    }
    return nullptr;
}

std::string TextOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(node.graphic);
    // A node without a graphic, or with one that is not a label, gives an empty text, as does a
    // label too faint to read. Callers use that as the test for whether there is anything to read.
    return label && label->IsEnabled() && label->Alpha() >= kFaintestAlpha ? label->PlainText() : "";
}

std::vector<std::string> TextsIn(const Node& node) {
    std::vector<std::string> texts;
    const auto add = [&](const Node& holder) {
        if (std::string text = TextOf(holder); !text.empty()) texts.push_back(std::move(text));
    };
    // Below leaves out the node it starts from, so its own text is added first.
    if (IsOnScreen(node)) add(node);
    for (const Node* inner : Below(node, IsOnScreen)) add(*inner);
    return texts;
}

std::string DescribeTree(const Node& root) {
    std::string lines;
    Describe(root, 0, lines);
    return lines;
}

std::string Summary() {
    std::vector<std::string> names;
    for (const Tappable& tappable : Tappables()) {
        // An unnamed node is given by its path, as an empty entry would not tell which one is
        // meant.
        names.push_back(tappable.node->name.empty() ? tappable.node->Path() + " (unnamed)" : tappable.node->name);
    }
    std::vector<std::string> texts = TextsIn(Engine::Current().Canvas());
    // Quoted before they are joined with commas, so that a comma within a text does not look like
    // the end of it.
    std::ranges::transform(texts, texts.begin(), Quoted);
    const Node* blocker = Blocker();
    return fmt::format("Scene: \"{}\"{}\nTo tap: {}\nTo read: {}\n", Scenes::Current().ActiveName(),
                       blocker ? ", behind " + blocker->Path() : "", Listed(names), Listed(texts));
}

} // namespace velmora::Sight

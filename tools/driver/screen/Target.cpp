/*
 * Splits a written target into steps at slashes outside quotes, then follows them down the tree
 * from the canvas. The nodes found for one step become the roots of the search for the next, so an
 * unmatched step leaves nothing for those after it. OnScreen narrows what InReach finds, while
 * ExplainAbsence follows the steps again to learn where they stop and why. The tree is searched
 * afresh on each call, so results follow the screen as it changes.
 */
#include "screen/Target.h"

#include <fnmatch.h>

#include "base/Strings.h"
#include "base/Unicode.h"
#include "engine/Engine.h"
#include "screen/Sight.h"
#include "script/Command.h"
#include "script/Failure.h"

namespace velmora {
namespace {

constexpr size_t kMostExplained = 4;

bool IsInReach(const Node& node) {
    return Sight::IsOnScreen(node) || (Sight::IsShown(node) && Sight::Scrolls(node));
}

// Roots must come in the tree's order. One that lies within the root last searched is skipped,
// since its nodes were already found; searching it again would list them twice and upset any
// index.
std::vector<Node*> BelowAny(const std::vector<Node*>& roots, const std::function<bool(const Node&)>& test) {
    std::vector<Node*> found;
    const Node* searched = nullptr;
    for (const Node* root : roots) {
        if (searched && root->IsWithin(searched)) continue;
        std::ranges::copy(Sight::Below(*root, test), std::back_inserter(found));
        searched = root;
    }
    return found;
}

} // namespace

Target::Target(std::string text) : written(std::move(text)) {
    // The bound includes the end, so an empty target or a trailing slash still gives an empty
    // step, which ReadStep refuses.
    for (size_t start = 0; start <= written.size();) {
        const size_t end = FindUnquoted(written, "/", start);
        steps.push_back(ReadStep(written.substr(start, end - start)));
        start = end + 1;
    }
}

Target::Step Target::ReadStep(const std::string& written) {
    const size_t bracket = FindUnquoted(written, "[");
    Step step{.written = written, .word = Unquoted(written.substr(0, bracket)), .isText = written.starts_with('"')};
    if (bracket < written.size()) {
        // For `itemCell[2]` the bracket is at 8 of 11 characters, so one character is read from 9
        // on. Indexes count from 0.
        const int index = ParseInt(written.substr(bracket + 1, written.size() - bracket - 2)).value_or(-1);
        if (index < 0 || !written.ends_with(']')) throw Failure("{} has no proper index", written);
        step.index = index;
    }
    if (step.word.empty()) throw Failure("a step of the target is empty");
    return step;
}

bool Target::Step::Names(const Node& node) const {
    if (!isText) return node.name == word;
    const std::string text = Sight::TextOf(node);
    // A node without text never matches, not even the pattern "*".
    return !text.empty() && FitsPattern(text, word);
}

std::vector<Node*> Target::Follow(size_t stepCount) const {
    std::vector<Node*> nodes{&Engine::Current().Canvas()};
    for (const Step& step : std::span(steps).first(stepCount)) {
        nodes = BelowAny(
            nodes, [&](const Node& node) { return node.IsActiveInTree() && step.Names(node) && IsInReach(node); });
        // The index counts across all matches of the step, not within each parent. One past the
        // end leaves no nodes.
        if (step.index) nodes = *step.index < nodes.size() ? std::vector{nodes[*step.index]} : std::vector<Node*>{};
    }
    return nodes;
}

std::vector<Node*> Target::InReach() const {
    return Follow(steps.size());
}

std::vector<Node*> Target::OnScreen() const {
    std::vector<Node*> nodes = InReach();
    std::erase_if(nodes, [](const Node* node) { return !Sight::IsOnScreen(*node); });
    return nodes;
}

std::string Target::ExplainAbsence() const {
    size_t followed = 0;
    while (followed + 1 < steps.size() && !Follow(followed + 1).empty()) ++followed;
    // This is the first step that led nowhere, or the last step if those before it all matched.
    // The roots below are never empty: they are the canvas or the matches of the step before.
    const Step& step = steps[followed];
    const auto roots = Follow(followed);
    const std::string where = followed > 0 ? " in " + roots.front()->Path() : "";

    // Unlike Follow, this also takes inactive and hidden nodes, to tell a wrong name from a node
    // that is merely unseen.
    const auto namesakes = BelowAny(roots, [&](const Node& node) { return step.Names(node); });
    if (namesakes.empty()) return fmt::format("there is no {}{}", step.written, where);
    const size_t inReach = std::ranges::count_if(namesakes, [](const Node* node) { return IsInReach(*node); });
    if (step.index && inReach > 0 && *step.index >= inReach) {
        return fmt::format("there is no {}{}: there are {}", step.written, where, inReach);
    }

    std::string reason = fmt::format("{} is not on screen", step.written);
    size_t explained = 0;
    for (const Node* node : namesakes) {
        // The count rises only for unseen nodes, so those on screen do not use up the limit.
        if (!Sight::IsOnScreen(*node) && explained++ < kMostExplained) reason += "\n  " + Sight::WhyUnseen(*node);
    }
    return reason;
}

bool FitsPattern(const std::string& text, const std::string& pattern) {
    // The marks that order directions are unseen, and a script names what the player sees.
    const std::string plainPattern = WithoutDirectionMarks(pattern);
    // Leaves "*" as the only special character: "Sure?" becomes "Sure\?". Backslashes go first, or
    // those added for the other two would be doubled.
    const std::string escaped = Replace(Replace(Replace(plainPattern, "\\", "\\\\"), "?", "\\?"), "[", "\\[");
    return fnmatch(escaped.c_str(), WithoutDirectionMarks(text).c_str(), 0) == 0;
}

} // namespace velmora

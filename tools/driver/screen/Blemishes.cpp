/*
 * Walks once over all that is on screen and gathers a line of text for each fault, in the order of
 * the tree: first what is wrong with a node's text, then with its place as a control. Faults that
 * involve figures come last, from a search of their own. An empty list means that none was found.
 */
#include "screen/Blemishes.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "core/text/Translation.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "screen/Figures.h"
#include "screen/Sight.h"

namespace velmora {
namespace {

// A bar's button may reach under the system bar a little, and a backdrop that closes a dialog reaches everywhere.
constexpr float kLeastSafeShare = 0.75f;
constexpr float kBackdropShare = 0.4f;

// An empty rectangle counts as nothing; were both its sides negative, their product would pass for
// a real area.
float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

void CheckLabel(Label& label, std::vector<std::string>& blemishes) {
    const Node& node = *label.node;
    // A missing translation is reported alone, since the size of a tag says nothing about the text
    // that belongs there.
    if (label.IsUntranslated() || Translation::ShowsMissingTag(label.Text())) {
        blemishes.push_back(fmt::format("untranslated tag \"{}\" in {}", label.Text(), node.Path()));
    } else if (label.Spills()) {
        blemishes.push_back(
            fmt::format("text spills out of {} ({:.0f}x{:.0f}; it is {:.0f} wide on one line, and {:.0f} "
                        "high at this width): \"{}\"",
                        node.Path(), node.Width(), node.Height(), label.PreferredWidth(), label.PreferredHeight(),
                        label.PlainText()));
    }
}

void CheckControl(const Node& node, std::vector<std::string>& blemishes) {
    const Rect safeArea = Screen::CanvasSafeArea();
    const Rect bounds = Sight::UnmaskedBounds(node);
    // What scrolls can be brought back into the safe area, so only fixed controls are judged.
    if (Sight::Scrolls(node) || AreaOf(bounds) > kBackdropShare * AreaOf(safeArea)) return;
    // A button of 100x100 with 20 units outside keeps 8000 of 10000 and passes; with 30 outside it
    // keeps 7000, under the 7500 needed.
    if (AreaOf(bounds.Intersection(safeArea)) >= kLeastSafeShare * AreaOf(bounds)) return;
    blemishes.push_back(
        fmt::format("{} {} lies outside the safe area {}", node.Path(), Sight::Span(bounds), Sight::Span(safeArea)));
}

} // namespace

std::vector<std::string> FindBlemishes() {
    std::vector<std::string> blemishes;
    for (Node* node : Sight::AllOnScreen()) {
        // TextOf gives text only for a node whose graphic is a label, which is why the label is
        // used without a test.
        if (!Sight::TextOf(*node).empty()) CheckLabel(*node->Get<Label>(), blemishes);
        if (node->Get<Control>() && TapPoint(*node)) CheckControl(*node, blemishes);
    }
    std::ranges::move(FindFiguresOverTexts(), std::back_inserter(blemishes));
    return blemishes;
}

} // namespace velmora

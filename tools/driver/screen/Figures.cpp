#include "screen/Figures.h"

#include <algorithm>

#include <fmt/format.h>

#include "avatar/models/BasicModelController.h"
#include "avatar/models/ModelController.h"
#include "competitions/pageant/views/BeautyPageantLadyView.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Image.h"
#include "screen/Sight.h"
#include "tutorial/overlay/TutorialHand.h"

namespace velmora {
namespace {

// A text is tried at a grid of points; a figure covers it when it is nearly opaque at a good share of them. A lock of
// hair across a corner is not yet a fault.
constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr float kOpaque = 0.6f;
constexpr float kCoveredShare = 0.2f;

bool IsFigure(const Node& node) {
    return node.Get<ModelController>() || node.Get<BasicModelController>() || node.Get<BeautyPageantLadyView>();
}

/// The pictures that make a figure up, as they show.
std::vector<const Image*> LayersOf(Node& figure) {
    std::vector<const Image*> layers;
    const auto add = [&](const Node& node) {
        const auto* image = dynamic_cast<const Image*>(node.graphic);
        if (image && image->IsEnabled() && image->Alpha() >= kOpaque && image->GetSprite()) layers.push_back(image);
    };
    if (Sight::IsOnScreen(figure)) add(figure);
    for (const Node* node : Sight::Below(figure, Sight::IsOnScreen)) add(*node);
    return layers;
}

bool IsOpaqueAt(const std::vector<const Image*>& layers, Vec2 point) {
    return std::ranges::any_of(layers, [&](const Image* layer) {
        return Sight::UnmaskedBounds(*layer->node).Contains(point) &&
               layer->OpacityAt(layer->node->CanvasToLocal(point)) >= kOpaque;
    });
}

float CoveredShare(const Rect& text, const std::vector<const Image*>& layers) {
    int covered = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 share{(column + 0.5f) / kColumns, (row + 0.5f) / kRows};
            covered += IsOpaqueAt(layers, text.min + text.Size() * share);
        }
    }
    return static_cast<float>(covered) / (kColumns * kRows);
}

/// Whether a graphic hides a point: a picture where its pixels are nearly opaque, a box where its fill is.
bool HidesPoint(const Node& node, Vec2 point) {
    const Graphic* graphic = node.graphic;
    if (!graphic || !graphic->IsEnabled() || graphic->Alpha() < kOpaque) return false;
    if (!Sight::UnmaskedBounds(node).Contains(point)) return false;
    if (const auto* image = dynamic_cast<const Image*>(graphic))
        return image->GetSprite() && image->OpacityAt(node.CanvasToLocal(point)) >= kOpaque;
    if (const auto* box = dynamic_cast<const Box*>(graphic)) return box->Fill().IsOpaque();
    return false;
}

/// Whether a graphic drawn between two nodes hides a point, as a panel's backdrop hides the scene under it.
bool IsHiddenBetween(Vec2 point, std::vector<Node*>::const_iterator lower, std::vector<Node*>::const_iterator upper) {
    return std::any_of(std::next(lower), upper, [&](const Node* node) { return HidesPoint(*node, point); });
}

/// The share of a label's inked lines that the guide's hand hides.
float HiddenByHand(Label& label, const TutorialHand& hand) {
    int covered = 0;
    int tried = 0;
    for (const Rect& local : label.LineBounds()) {
        const Rect line = label.node->ToCanvas().Bounds(local);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 share{(column + 0.5f) / kColumns, (row + 0.5f) / kRows};
                covered += hand.Covers(line.min + line.Size() * share);
                ++tried;
            }
        }
    }
    return tried > 0 ? static_cast<float>(covered) / static_cast<float>(tried) : 0;
}

/// Texts under the guide's hand: it points at a control, and would hide what she must read to choose it.
void FindHandOverTexts(const std::vector<Node*>& shown, std::vector<std::string>& faults) {
    for (auto hand = shown.begin(); hand != shown.end(); ++hand) {
        const auto* pointing = (*hand)->Get<TutorialHand>();
        if (!pointing || !pointing->IsTapping()) continue;
        for (auto text = shown.begin(); text != hand; ++text) {
            auto* label = (*text)->Get<Label>();
            if (!label || Sight::TextOf(**text).empty() || HiddenByHand(*label, *pointing) < kCoveredShare) continue;
            faults.push_back(fmt::format("the guide's hand stands over the text \"{}\" of {}", Sight::TextOf(**text),
                                         (*text)->Path()));
        }
    }
}

} // namespace

std::vector<std::string> FindFiguresOverTexts() {
    std::vector<std::string> faults;
    const std::vector<Node*> shown = Sight::AllOnScreen();
    // The tree's order is the order of drawing: a text before a figure lies under it, unless it holds her.
    for (auto figure = shown.begin(); figure != shown.end(); ++figure) {
        if (!IsFigure(**figure)) continue;
        const std::vector<const Image*> layers = LayersOf(**figure);
        if (layers.empty()) continue;
        const Rect reach = Sight::UnmaskedBounds(**figure);
        for (auto text = shown.begin(); text != figure; ++text) {
            if (Sight::TextOf(**text).empty() || (*figure)->IsWithin(*text)) continue;
            const Rect bounds = Sight::UnmaskedBounds(**text);
            if (bounds.Intersection(reach).IsEmpty() || CoveredShare(bounds, layers) < kCoveredShare) continue;
            if (IsHiddenBetween(bounds.Center(), text, figure)) continue;
            faults.push_back(fmt::format("{} stands over the text \"{}\" of {}", (*figure)->Path(),
                                         Sight::TextOf(**text), (*text)->Path()));
        }
    }
    FindHandOverTexts(shown, faults);
    return faults;
}

} // namespace velmora

#include "screen/Figures.h"

#include <algorithm>

#include <fmt/format.h>

#include "avatar/models/BasicModelController.h"
#include "avatar/models/ModelController.h"
#include "competitions/pageant/views/BeautyPageantLadyView.h"
#include "engine/scene/Screen.h"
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

/// Between the points at which a line is tried for the guide's hand, in canvas units: finer than a letter, so that a
/// fingertip on one letter of a long line shows.
constexpr float kHandProbeStep = 4;

/// Whether the guide's hand lies on a label's inked lines: on any point of a fine grid across the middle of each line,
/// where its letters are, so that a finger that only grazes the line's box above or below its letters is let be.
/// A point of the line that a panel drawn between them already hides, as a screen's label under a panel, is let be.
bool IsHiddenByHand(Label& label, const TutorialHand& hand, std::vector<Node*>::const_iterator text,
                    std::vector<Node*>::const_iterator pointing) {
    for (const Rect& local : label.LineBounds()) {
        const Rect line = label.node->ToCanvas().Bounds(local);
        const int columns = std::max(1, static_cast<int>(line.Width() / kHandProbeStep));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec2 share{(column + 0.5f) / columns, (row + 1.f) / (kRows + 1)};
                const Vec2 point = line.min + line.Size() * share;
                if (hand.Covers(point) && !IsHiddenBetween(point, text, pointing)) return true;
            }
        }
    }
    return false;
}

/// Texts under the guide's hand: it points at a control, and would hide what she must read to choose it.
void FindHandOverTexts(const std::vector<Node*>& shown, std::vector<std::string>& faults) {
    for (auto hand = shown.begin(); hand != shown.end(); ++hand) {
        const auto* pointing = (*hand)->Get<TutorialHand>();
        if (!pointing || !pointing->IsTapping()) continue;
        for (auto text = shown.begin(); text != hand; ++text) {
            auto* label = (*text)->Get<Label>();
            // A text that is itself what the hand taps, as a counter, cannot keep clear of the ripple of its taps.
            if (!label || Sight::TextOf(**text).empty() || *text == pointing->Target()) continue;
            if (!IsHiddenByHand(*label, *pointing, text, hand)) continue;
            faults.push_back(fmt::format("the guide's hand stands over the text \"{}\" of {}", Sight::TextOf(**text),
                                         (*text)->Path()));
        }
    }
}

/// A head's height, as a share of the figure's height; a figure stands some eight heads tall.
constexpr float kHeadShare = 0.11f;
constexpr int kHeadSamples = 6;
// A band or a button that lets the head show through this little is as good as opaque.
constexpr float kVisibleFill = 0.3f;
// What covers this share of the screen is a panel or a backdrop, which may well hide her.
constexpr float kPanelShare = 0.4f;

/// Her head: from the first opaque row of the figure's middle, a head's height down and a head's width wide; the points
/// of it where she shows. Empty when no part of her middle shows.
std::vector<Vec2> HeadOf(const Rect& reach, const std::vector<const Image*>& layers) {
    const float head = reach.Height() * kHeadShare;
    const float step = head / kHeadSamples;
    for (float y = reach.max.y - step / 2; y > reach.max.y - reach.Height() / 2; y -= step) {
        float sum = 0;
        int found = 0;
        for (int column = 0; column < 4 * kHeadSamples; ++column) {
            const float x = reach.min.x + reach.Width() * (0.25f + 0.5f * (column + 0.5f) / (4 * kHeadSamples));
            if (IsOpaqueAt(layers, {x, y})) sum += x, ++found;
        }
        if (found == 0) continue;
        const Vec2 crown{sum / found, y};
        std::vector<Vec2> points;
        for (int row = 0; row < kHeadSamples; ++row) {
            for (int column = 0; column < kHeadSamples; ++column) {
                const Vec2 point = crown + Vec2{head * ((column + 0.5f) / kHeadSamples - 0.5f) * 0.8f, -row * step};
                if (IsOpaqueAt(layers, point)) points.push_back(point);
            }
        }
        return points;
    }
    return {};
}

/// Whether what a node draws hides a point of a head: a box or a control's face that is not nearly clear, a picture
/// where it is opaque, a line of text.
bool CoversPoint(const Node& node, Vec2 point) {
    const Graphic* graphic = node.graphic;
    if (!graphic || !graphic->IsEnabled() || graphic->Alpha() < kVisibleFill) return false;
    if (!Sight::UnmaskedBounds(node).Contains(point)) return false;
    if (const auto* image = dynamic_cast<const Image*>(graphic))
        return image->GetSprite() && image->OpacityAt(node.CanvasToLocal(point)) >= kOpaque;
    if (const auto* box = dynamic_cast<const Box*>(graphic)) {
        const Paint& fill = box->Fill();
        return std::max({fill.start.a, fill.middle.a, fill.end.a}) >= kVisibleFill;
    }
    return !Sight::TextOf(node).empty();
}

/// Whether a node drawn after a figure belongs to her own screen, rather than to a panel, a dialog or the guide that
/// comes over the screen as a whole, or to a menu or tooltip that she opened and that closes at her next tap: none of
/// what holds it, up to what holds her too, is as large as a panel or drawn on top of all. A row of options that she
/// opens stays on her screen, and must keep clear of her head as the closed one does.
bool IsOnFiguresOwnScreen(const Node& cover, Node& figure, float panelArea) {
    for (const Node* node = &cover; node && !figure.IsWithin(node); node = node->Parent()) {
        const Rect bounds = Sight::UnmaskedBounds(*node);
        if (bounds.Width() * bounds.Height() > panelArea || node->DrawsOnTop()) return false;
        if (!node->Parent()) return false;
    }
    return true;
}

/// Bands, buttons and texts drawn over a figure's head, which a player would have to look past to see her. A panel or
/// a dialog that covers her whole is no fault, nor is what comes over a cover drawn after her.
void FindBandsOverHeads(const std::vector<Node*>& shown, std::vector<std::string>& faults) {
    const Rect safeArea = Screen::CanvasSafeArea();
    const float screenArea = safeArea.Width() * safeArea.Height();
    for (auto figure = shown.begin(); figure != shown.end(); ++figure) {
        if (!IsFigure(**figure)) continue;
        const std::vector<const Image*> layers = LayersOf(**figure);
        const Rect reach = Sight::UnmaskedBounds(**figure);
        if (layers.empty() || reach.IsEmpty()) continue;
        const std::vector<Vec2> head = HeadOf(reach, layers);
        if (head.empty()) continue;
        for (auto cover = std::next(figure); cover != shown.end(); ++cover) {
            if ((*cover)->blocking) break;
            if ((*cover)->IsWithin(*figure) || Sight::IsOnBars(**cover)) continue;
            if (!IsOnFiguresOwnScreen(**cover, **figure, kPanelShare * screenArea)) continue;
            const auto hidden = std::ranges::count_if(head, [&](Vec2 point) { return CoversPoint(**cover, point); });
            if (static_cast<float>(hidden) < kCoveredShare * static_cast<float>(head.size())) continue;
            faults.push_back(fmt::format("{} lies over the head of {}", (*cover)->Path(), (*figure)->Path()));
        }
    }
}

} // namespace

float HiddenShareOfText(const Node& text) {
    auto* label = text.Get<Label>();
    if (!label) return 0;
    const std::vector<Node*> shown = Sight::AllOnScreen();
    const auto self = std::ranges::find(shown, &text);
    if (self == shown.end()) return 0;
    int hidden = 0;
    int tried = 0;
    for (const Rect& local : label->LineBounds()) {
        const Rect line = text.ToCanvas().Bounds(local);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 point = line.min + line.Size() * Vec2{(column + 0.5f) / kColumns, (row + 0.5f) / kRows};
                hidden += std::any_of(std::next(self), shown.end(), [&](const Node* node) {
                    return !node->IsWithin(&text) && HidesPoint(*node, point);
                });
                ++tried;
            }
        }
    }
    return tried > 0 ? static_cast<float>(hidden) / static_cast<float>(tried) : 0;
}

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
    FindBandsOverHeads(shown, faults);
    return faults;
}

} // namespace velmora

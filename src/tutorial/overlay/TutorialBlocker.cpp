#include "tutorial/overlay/TutorialBlocker.h"

#include <algorithm>
#include <utility>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(TutorialBlocker);

void TutorialBlocker::OnCreate() {
    canvasGroup = node->GetOrAdd<Group>();
    for (Node* bar : {blockerTop.Get(), blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get()}) {
        bar->SetAnchors({0, 0}, {0, 0});
        bar->SetPivot({0, 0});
    }
}

void TutorialBlocker::SetTarget(const Node* newTarget, std::optional<Insets> padding) {
    target = const_cast<Node*>(newTarget);
    currentPadding = padding;
    BlockAroundTarget();
}

void TutorialBlocker::SetTarget(const Node* newTarget, bool isBlockingOnUpdate) {
    this->isBlockingOnUpdate = isBlockingOnUpdate;
    SetTarget(newTarget);
}

void TutorialBlocker::SetPosition(Vec2 position, Vec2 size, std::optional<Insets> padding) {
    target = nullptr;
    currentPadding = padding;
    const Vec2 middle = node->CanvasToLocal(position);
    BlockAround(Rect::FromSize(middle - size / 2, size));
}

void TutorialBlocker::BlockEverything() {
    target = nullptr;
    hole.reset();
    const Rect whole = node->LocalRect();
    Place(*blockerTop, whole);
    for (Node* bar : {blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get()}) Place(*bar, {whole.min, whole.min});
}

void TutorialBlocker::SetBlockerOffset(Insets blockerPadding) {
    node->SetOffsets(node->OffsetMin() + Vec2{blockerPadding.left, blockerPadding.bottom},
                     node->OffsetMax() + Vec2{blockerPadding.right, blockerPadding.top});
}

void TutorialBlocker::OnLateFrame() {
    if (isBlockingOnUpdate && target) BlockAroundTarget();
}

void TutorialBlocker::BlockAroundTarget() {
    if (!target) return;
    const Rect bounds = target->CanvasBounds();
    // Margins are given for a screen read from left to right; a mirrored screen has its sides the other way round.
    const bool isMirrored = target->IsInMirroredTree();
    BlockAround({node->CanvasToLocal(bounds.min), node->CanvasToLocal(bounds.max)}, isMirrored);
}

void TutorialBlocker::BlockAround(Rect around, bool isMirrored) {
    Insets margins = Margins();
    if (isMirrored) std::swap(margins.left, margins.right);
    const Rect whole = node->LocalRect();
    // Negative margins shrink the hole; a hole off the screen is none.
    Rect open = around.Inset({-margins.top, -margins.right, -margins.bottom, -margins.left}).Intersection(whole);
    if (open.IsEmpty()) open = {open.min, open.min};
    hole = Rect{node->LocalToCanvas(open.min), node->LocalToCanvas(open.max)};

    Place(*blockerTop, {{whole.min.x, open.max.y}, whole.max});
    Place(*blockerBottom, {whole.min, {whole.max.x, open.min.y}});
    Place(*blockerLeft, {{whole.min.x, open.min.y}, {open.min.x, open.max.y}});
    Place(*blockerRight, {{open.max.x, open.min.y}, {whole.max.x, open.max.y}});
}

void TutorialBlocker::Place(Node& bar, Rect rect) const {
    const Rect whole = node->LocalRect();
    bar.SetAnchoredPosition(rect.min - whole.min);
    bar.SetSizeDelta({std::max(rect.Width(), 0.0f), std::max(rect.Height(), 0.0f)});
}

void TutorialBlocker::Enable(float duration) {
    SetActive(true);
    fading.Stop();
    fading = StartRoutine(Fade(1, duration));
}

void TutorialBlocker::Disable(float duration) {
    fading.Stop();
    if (duration <= 0) return SetActive(false);
    fading = StartRoutine(Fade(0, duration));
}

Routine TutorialBlocker::Fade(float to, float duration) {
    const float from = to > 0 ? 0 : canvasGroup->Alpha();
    for (float time = 0; time < duration; time += Time::Delta()) {
        canvasGroup->SetAlpha(from + (to - from) * time / duration);
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(to);
    if (to == 0) SetActive(false);
}

void TutorialBlocker::SetColor(Color color) {
    for (Graphic* graphic : node->GetAllInChildren<Graphic>(Search::All)) graphic->SetColor(color);
}

void TutorialBlocker::SetRaycastBlockingEnabled(bool isEnabled) {
    for (Graphic* graphic : node->GetAllInChildren<Graphic>(Search::All)) graphic->SetCatchesTaps(isEnabled);
}

} // namespace velmora

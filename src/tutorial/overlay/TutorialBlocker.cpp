#include "tutorial/overlay/TutorialBlocker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

/// How often the blocker looks for what she can tap; the look walks the whole screen.
constexpr float kReachCheckSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(TutorialBlocker);

void TutorialBlocker::OnCreate() {
    canvasGroup = node->GetOrAdd<Group>();
    for (Node* bar : {blockerTop.Get(), blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get()}) {
        bar->SetAnchors({0, 0}, {0, 0});
        bar->SetPivot({0, 0});
    }
}

void TutorialBlocker::SetTarget(const Node* newTarget, std::optional<Insets> padding) {
    Renew(newTarget, false);
    target = const_cast<Node*>(newTarget);
    isAroundTarget = true;
    wasAroundShown = false;
    currentPadding = padding;
    BlockAroundTarget();
}

void TutorialBlocker::SetTarget(const Node* newTarget, bool isBlockingOnUpdate) {
    this->isBlockingOnUpdate = isBlockingOnUpdate;
    SetTarget(newTarget);
}

void TutorialBlocker::SetPosition(Vec2 position, Vec2 size, std::optional<Insets> padding) {
    Renew(nullptr, false);
    target = nullptr;
    isAroundTarget = false;
    currentPadding = padding;
    holeRadii = {};
    const Vec2 middle = node->CanvasToLocal(position);
    BlockAround(Rect::FromSize(middle - size / 2, size));
}

void TutorialBlocker::BlockEverything() {
    Renew(nullptr, true);
    target = nullptr;
    isAroundTarget = false;
    CoverAll();
}

void TutorialBlocker::SetBlockerOffset(Insets blockerPadding) {
    node->SetOffsets(node->OffsetMin() + Vec2{blockerPadding.left, blockerPadding.bottom},
                     node->OffsetMax() + Vec2{blockerPadding.right, blockerPadding.top});
}

void TutorialBlocker::OnLateFrame() {
    if (isBlockingOnUpdate && isAroundTarget) BlockAroundTarget();
    if (Input::PointerUp()) ++taps;
    KeepWithinReach();
}

void TutorialBlocker::Renew(const Node* newTarget, bool isNewEverything) {
    const bool isSame = isNewEverything ? isEverything : newTarget && newTarget == target.Get();
    isEverything = isNewEverything;
    // A script may block around a popup's panel itself: that popup dims the screen too.
    ShadeBars(!newTarget || !IsPopupPanel(*newTarget));
    popupInTheWay = nullptr;
    if (isSame) return;
    strandedSeconds = 0;
    tapsInVain = 0;
    if (isLetGo) Hold();
}

void TutorialBlocker::KeepWithinReach() {
    sinceCheck += Time::Delta();
    if (sinceCheck < kReachCheckSeconds) return;
    const float elapsed = std::exchange(sinceCheck, 0.0f);
    // Taps that the bars caught were not made on what the guide leaves open.
    const int tapsThrough = std::max(0, std::exchange(taps, 0) - std::exchange(barTaps, 0));
    if (isLetGo) {
        // Over everything she stays free until the script blocks anew; around a target, until what it offers changes.
        if (!target) return;
        const std::vector<const Node*> inTarget = OpenInTarget();
        if (!inTarget.empty() && inTarget != openAtLetGo) Hold();
        return;
    }
    if (popupInTheWay && !popupInTheWay->IsActiveInTree()) StepAsideFor(nullptr);
    Node* popup = target && !popupInTheWay ? PopupOverTarget() : nullptr;
    underPopupSeconds = popup ? underPopupSeconds + elapsed : 0;
    if (underPopupSeconds >= kPopupPatience) StepAsideFor(popup);

    const std::vector<const Node*> open = OpenOutside();
    std::vector<std::string> places;
    for (const Node* control : open) places.push_back(control->Path());
    // Taps while she watches the screen play change nothing that she was offered.
    tapsInVain = places == lastOpen && !isWatching ? tapsInVain + tapsThrough : 0;
    lastOpen = std::move(places);
    if (tapsInVain >= kTapsInVain) return LetGo();
    if (!open.empty() || isWatching) {
        strandedSeconds = 0;
        return;
    }
    strandedSeconds += elapsed;
    if (strandedSeconds >= (target ? kTargetPatience : kEverythingPatience)) LetGo();
}

std::vector<const Node*> TutorialBlocker::OpenOutside() const {
    // She can go on through what the hole, the guide's bubbles or a notice over them offer.
    std::vector<const Node*> open;
    for (const Tappable& tappable : Tappables()) {
        if (const Node* control = tappable.node.Get(); control && !control->IsWithin(node)) open.push_back(control);
    }
    return open;
}

std::vector<const Node*> TutorialBlocker::OpenInTarget() const {
    std::vector<const Node*> open;
    for (const Tappable& tappable : Tappables()) {
        const Node* control = tappable.node.Get();
        if (control && (control->IsWithin(target.Get()) || target->IsWithin(control))) open.push_back(control);
    }
    return open;
}

bool TutorialBlocker::IsPopupComing() const {
    // Looked for only while a dialog shows: the test under the target costs a walk of the tree.
    if (isLetGo || !target || popupInTheWay || PopupController::Open().empty()) return false;
    return PopupOverTarget() != nullptr;
}

Node* TutorialBlocker::PopupOverTarget() const {
    if (!target->IsActiveInTree() || TapPoint(*target)) return nullptr;
    const Node* hit = HitAt(Screen::CanvasToScreen(target->CanvasBounds().Center()));
    if (!hit || hit->IsWithin(target.Get()) || hit->IsWithin(node)) return nullptr;
    auto* popup = hit->GetInParents<PopupController>();
    if (!popup || target->IsWithin(popup->node)) return nullptr;
    return popup->panelAlphaTween ? popup->panelAlphaTween->node : popup->node;
}

void TutorialBlocker::StepAsideFor(Node* panel) {
    if (panel) Log::Info("The guide steps aside for a popup over what it points at");
    popupInTheWay = panel;
    wasAroundShown = false;
    underPopupSeconds = 0;
    ShadeBars(!panel);
    BlockAroundTarget();
}

// A popup dims the screen itself: the bars' shade over its dim would leave a lit frame around it, so they go clear
// while it is hers to answer, and still take the taps that they catch.
// So does a notice over the whole screen that lies over the guide: under its dim the bars' shade would leave the hole
// lit, a tab that calls her away from the notice that she is to read first.
void TutorialBlocker::ShadeBars(bool isShaded) {
    isShadeWanted = isShaded;
    const float alpha = isShaded && !isUnderNotice ? 1 : 0;
    for (Node* bar : {blockerTop.Get(), blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get(), holeCorners.Get()})
        bar->GetOrAdd<Group>()->SetAlpha(alpha);
}

void TutorialBlocker::SetUnderNotice(bool isUnder) {
    if (isUnderNotice == isUnder) return;
    isUnderNotice = isUnder;
    ShadeBars(isShadeWanted);
}

void TutorialBlocker::SetWatching(bool isNowWatching) {
    isWatching = isNowWatching;
    if (isWatching && isLetGo) Hold();
}

void TutorialBlocker::LetGo() {
    Log::Info("The guide lets her go: nothing that it leaves open takes her taps");
    openAtLetGo = target ? OpenInTarget() : std::vector<const Node*>{};
    isLetGo = true;
    fading.Stop();
    canvasGroup->SetAlpha(0);
    SetRaycastBlockingEnabled(false);
}

void TutorialBlocker::Hold() {
    isLetGo = false;
    strandedSeconds = 0;
    underPopupSeconds = 0;
    tapsInVain = 0;
    lastOpen.clear();
    SetRaycastBlockingEnabled(true);
    canvasGroup->SetAlpha(1);
}

void TutorialBlocker::BlockAroundTarget() {
    const Node* around = popupInTheWay ? popupInTheWay.Get() : target.Get();
    // A target that has gone, or hides once shown, leaves no lit frame behind: the bars cover all until it shows.
    const bool isGone = !around || (!around->IsActiveInTree() && wasAroundShown);
    // A popup that the script blocks around dims the screen while it shows; once closed, the bars dim it again.
    if (!popupInTheWay) {
        const bool isPopupShown = !isGone && IsPopupPanel(*around);
        if (isShadeWanted == isPopupShown) ShadeBars(!isPopupShown);
    }
    if (isGone) return CoverAll();
    wasAroundShown = around->IsActiveInTree();
    const Rect bounds = OutlineOf(*around);
    // Margins are given for a screen read from left to right; a mirrored screen has its sides the other way round.
    const bool isMirrored = around->IsInMirroredTree();
    // A popup is hers to answer whole, whatever margins the guide's own target had.
    const std::optional<Insets> margins = popupInTheWay ? std::optional<Insets>{padding} : std::nullopt;
    holeRadii = CornerRadiiOf(*around);
    BlockAround({node->CanvasToLocal(bounds.min), node->CanvasToLocal(bounds.max)}, isMirrored, margins);
}

// A face that pulses, or gives way under a finger, is measured at its own size: measured as it swells, it would stop
// counting as the control's face, and the hole's rounding would come and go with each beat.
Vec2 TutorialBlocker::SizeAtRest(const Node& part) {
    const Rect drawn = part.CanvasBounds();
    const Vec2 scale = part.Scale() * part.Squeeze();
    const auto unscaled = [](float length, float factor) {
        return std::abs(factor) > 0.001f ? length / std::abs(factor) : length;
    };
    return {unscaled(drawn.Width(), scale.x), unscaled(drawn.Height(), scale.y)};
}

CornerRadii TutorialBlocker::CornerRadiiOf(const Node& control) {
    const Rect bounds = control.CanvasBounds();
    // The control's face: a box as wide and as tall as the control, but for a pressed shadow or a rim.
    constexpr float kNearShare = 0.85f;
    const auto isFace = [&bounds](const Node& part) {
        const Vec2 own = SizeAtRest(part);
        return own.x >= bounds.Width() * kNearShare && own.y >= bounds.Height() * kNearShare &&
               own.x <= bounds.Width() + 2 && own.y <= bounds.Height() + 2;
    };
    const auto radiiOf = [](const Box& box) {
        const auto [topLeft, topRight, bottomRight, bottomLeft] = box.Radius().Within(box.node->Size());
        const float unitsPerCanvas = std::max(box.node->Width() / std::max(SizeAtRest(*box.node).x, 1.f), 0.001f);
        const CornerRadii radii{topLeft / unitsPerCanvas, topRight / unitsPerCanvas, bottomRight / unitsPerCanvas,
                                bottomLeft / unitsPerCanvas};
        // A box in a right-to-left tree draws its corners mirrored, and the hole is cut on the screen as she sees it.
        return box.node->IsInMirroredTree() ? radii.Mirrored() : radii;
    };
    // A guide may point at a mark that fills a button, as the pageant's judge button holds, or that lies over a
    // plate beside its face, as a reward's: the button, or the plate's face, is its face.
    const Node* whole = &control;
    for (const Node* around = &control; around && isFace(*around); around = around->Parent()) {
        if (const Box* box = around->Get<Box>()) return radiiOf(*box);
        whole = around;
    }
    for (const Box* box : whole->GetAllInChildren<Box>()) {
        if (box->node->IsActiveInTree() && isFace(*box->node)) return radiiOf(*box);
    }
    return {};
}

// Each corner is a square of the radius inside the hole, masked; its ring, centred as the hole's rounded corner and as
// thick as the square's far corner lies from that centre, shades what the square holds outside the rounding.
void TutorialBlocker::RoundCorners(const Rect& open, std::array<float, 4> radii) {
    const std::vector<Node*> corners = holeCorners->Children();
    const Rect whole = node->LocalRect();
    for (size_t index = 0; index < corners.size() && index < 4; ++index) {
        Node& corner = *corners[index];
        const bool isRight = index % 2 == 1;
        const bool isTop = index < 2;
        // The corners lie top left, top right, bottom left, bottom right; the radii go round the hole.
        const float radius = std::min({radii[isTop ? index : 5 - index], open.Width() / 2, open.Height() / 2});
        const bool isRounded = radius >= 1;
        corner.SetActive(isRounded);
        if (!isRounded) continue;
        const float ring = radius * 0.5f + 2;
        const Vec2 at{isRight ? open.max.x - radius : open.min.x, isTop ? open.max.y - radius : open.min.y};
        corner.SetAnchors({0, 0}, {0, 0});
        corner.SetPivot({0, 0});
        corner.SetAnchoredPosition(at - whole.min);
        corner.SetSizeDelta({radius, radius});
        // The ring's box is centred where the hole's rounded corner is.
        Node& box = *corner.Children().front();
        box.SetAnchors({0, 0}, {0, 0});
        box.SetPivot({0, 0});
        const float side = 2 * (radius + ring);
        const Vec2 middle{isRight ? 0 : radius, isTop ? 0 : radius};
        box.SetAnchoredPosition(middle - Vec2{radius + ring, radius + ring});
        box.SetSizeDelta({side, side});
        if (Box* shape = box.Get<Box>()) {
            shape->SetRadius(CornerRadii::All(radius + ring));
            shape->SetBorder(ring);
        }
    }
}

bool TutorialBlocker::IsPopupPanel(const Node& node) {
    const auto* popup = node.GetInParents<PopupController>();
    return popup && popup->panelAlphaTween && popup->panelAlphaTween->node == &node;
}

Rect TutorialBlocker::OutlineOf(const Node& around) {
    const Rect bounds = around.CanvasBounds();
    if (!IsPopupPanel(around)) return bounds;
    // A popup's medal, ribbon and close button may stand out of its panel's rectangle.
    Rect outline = bounds;
    for (const Graphic* graphic : around.GetAllInChildren<Graphic>()) {
        if (dynamic_cast<const ParticleSystem*>(graphic)) continue;
        outline = outline.Union(graphic->node->CanvasBounds());
    }
    return outline;
}

Insets TutorialBlocker::MarginsTakingIn(const Node& control) {
    const Rect bounds = control.CanvasBounds();
    Rect outline = bounds;
    for (const Graphic* graphic : control.GetAllInChildren<Graphic>()) {
        if (dynamic_cast<const ParticleSystem*>(graphic) || !graphic->node->IsActiveInTree()) continue;
        outline = outline.Union(graphic->node->CanvasBounds());
    }
    Insets margins{outline.max.y - bounds.max.y, outline.max.x - bounds.max.x, bounds.min.y - outline.min.y,
                   bounds.min.x - outline.min.x};
    if (control.IsInMirroredTree()) std::swap(margins.left, margins.right);
    return margins;
}

void TutorialBlocker::CoverAll() {
    hole.reset();
    RoundCorners({}, {});
    const Rect whole = node->LocalRect();
    Place(*blockerTop, whole);
    for (Node* bar : {blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get()}) Place(*bar, {whole.min, whole.min});
}

void TutorialBlocker::BlockAround(Rect around, bool isMirrored, std::optional<Insets> marginsInstead) {
    Insets margins = marginsInstead.value_or(Margins());
    if (isMirrored) std::swap(margins.left, margins.right);
    const Rect whole = node->LocalRect();
    // Negative margins shrink the hole; a hole off the screen is none.
    Rect open =
        OnPixels(around.Inset({-margins.top, -margins.right, -margins.bottom, -margins.left})).Intersection(whole);
    if (open.IsEmpty()) open = {open.min, open.min};
    hole = Rect{node->LocalToCanvas(open.min), node->LocalToCanvas(open.max)};

    Place(*blockerTop, {{whole.min.x, open.max.y}, whole.max});
    Place(*blockerBottom, {whole.min, {whole.max.x, open.min.y}});
    Place(*blockerLeft, {{whole.min.x, open.min.y}, {open.min.x, open.max.y}});
    Place(*blockerRight, {{open.max.x, open.min.y}, {whole.max.x, open.max.y}});
    // The rounding follows the control's, corner by corner, grown by the margins that the hole keeps around it; a
    // square corner stays square.
    const float unitsPerCanvas = whole.Width() / std::max(node->CanvasBounds().Width(), 1.f);
    const float margin = std::max(0.f, std::min({margins.top, margins.right, margins.bottom, margins.left}));
    const auto grown = [&](float radius) { return radius > 0 ? radius * unitsPerCanvas + margin : 0; };
    RoundCorners(open, {grown(holeRadii.topLeft), grown(holeRadii.topRight), grown(holeRadii.bottomRight),
                        grown(holeRadii.bottomLeft)});
}

// The hole's edges lie between pixels: where a bar meets a rounded corner, neither draws a soft edge that would show
// as a line between them.
Rect TutorialBlocker::OnPixels(const Rect& local) const {
    const auto snapped = [this](Vec2 point) {
        const Vec2 pixel = Screen::CanvasToScreen(node->LocalToCanvas(point));
        return node->CanvasToLocal(Screen::ScreenToCanvas({std::round(pixel.x), std::round(pixel.y)}));
    };
    return {snapped(local.min), snapped(local.max)};
}

void TutorialBlocker::Place(Node& bar, Rect rect) const {
    const Rect whole = node->LocalRect();
    bar.SetAnchoredPosition(rect.min - whole.min);
    bar.SetSizeDelta({std::max(rect.Width(), 0.0f), std::max(rect.Height(), 0.0f)});
}

void TutorialBlocker::Enable(float duration) {
    if (isLetGo) Hold();
    strandedSeconds = 0;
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
    // The rounded corners lie inside the hole: a tap there is the control's.
    for (Node* bar : {blockerTop.Get(), blockerLeft.Get(), blockerRight.Get(), blockerBottom.Get()})
        for (Graphic* graphic : bar->GetAllInChildren<Graphic>(Search::All)) graphic->SetCatchesTaps(isEnabled);
}

} // namespace velmora

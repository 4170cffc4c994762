#include "tutorial/overlay/TutorialHand.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/fields/ComponentType.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineGroup.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {
namespace {

constexpr float kNear = 0.02f;
constexpr float kHidingSeconds = 0.1f;
/// How often it looks again at what lies around it, as a popup settles or a list moves under it.
constexpr float kReconsiderSeconds = 0.3f;
/// Between the points of its picture that count, in the picture's units.
constexpr float kShapeStep = 4;
constexpr float kOpaque = 0.5f;
/// How far in from a target's edge its finger may rest, in canvas units.
constexpr float kTipInset = 16;
/// The same for a small control whose word leaves little room around it for the ripple of its taps.
constexpr float kEdgeInset = 6;
/// Of the way to a better pose, what a hand at rest goes in a frame.
constexpr float kSettleShare = 0.3f;
constexpr float kFaintestWord = 0.1f;
/// A picture of at least this share of a worded control's area is the face that it is drawn on, not an icon.
constexpr float kFaceShare = 0.5f;
/// Around each line of a word, so that the hand keeps a little clear of it, in canvas units.
constexpr float kWordMargin = 10;
/// Of the ripple's spread, the part where it still hides what lies under it: it fades as it grows, and is past half
/// its strength beyond its own size.
constexpr float kRippleShownScale = 0.85f;
/// The least scale of the hand's picture in its tap, as the template's "Tap" clip draws it.
constexpr float kTapScale = 0.86f;

/// The turn from one angle to another the short way round, in degrees.
float TurnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

const Image* PictureOf(const Node& node) {
    const auto* picture = dynamic_cast<const Image*>(node.graphic);
    return picture && picture->GetSprite() ? picture : nullptr;
}

bool HasWords(const Node& node) {
    const auto* label = node.Get<Label>();
    if (label && node.IsActiveInTree() && !label->Text().empty()) return true;
    return std::ranges::any_of(node.Children(), [](const Node* child) { return HasWords(*child); });
}

/// The pictures inside a control that says what it does by them alone, as the cross of a close button: hiding them
/// hides the control's meaning, as hiding a label would. With `smallerThan`, only those of less than that area: the
/// icons of a control that has words too, not the face that it is drawn on.
void AddIconsOf(const Node& node, std::vector<Rect>& icons, float smallerThan = 0) {
    for (const Node* child : node.Children()) {
        if (!child->IsActiveInTree()) continue;
        const Rect bounds = child->CanvasBounds();
        if (PictureOf(*child) && (smallerThan <= 0 || bounds.Width() * bounds.Height() < smallerThan))
            icons.push_back(bounds);
        AddIconsOf(*child, icons, smallerThan);
    }
}

/// The pictures that stand in a row beside a word, as the stat's icon before a boy's "+30": they are read with it, as
/// a price's currency with its figure, and hiding either hides what the row says.
void AddIconsBesideWord(const Node& word, std::vector<Rect>& icons) {
    const Node* row = word.Parent();
    if (!row || !row->Get<Row>()) return;
    const Rect said = word.CanvasBounds();
    for (const Node* child : row->Children()) {
        // A picture under the word is the row's backdrop, not an icon beside it.
        const Rect bounds = child->CanvasBounds();
        if (child != &word && child->IsActiveInTree() && PictureOf(*child) && !bounds.Overlaps(said))
            icons.push_back(bounds);
    }
}

/// The round face that a worded entry draws its picture on, as the medallions of Home's entries, when its word stands
/// below it: the finger rests on that picture, as on a control of no words, rather than beside the word. Null for a
/// control that is itself the face of its picture, as a worded button with an icon.
const Node* PictureFace(const Node& control) {
    for (const Box* box : control.GetAllInChildren<Box>()) {
        const Node& face = *box->node;
        if (&face == &control) continue;
        const auto isPicture = [](const Node* child) { return child->IsActiveInTree() && PictureOf(*child); };
        if (!std::ranges::any_of(face.Children(), isPicture)) continue;
        const float middle = face.CanvasBounds().Center().y;
        for (const Label* label : control.GetAllInChildren<Label>()) {
            if (!label->Text().empty() && label->node->CanvasBounds().max.y <= middle) return &face;
        }
    }
    return nullptr;
}

/// Of the places where the finger may rest, those on what a control drawn in its own shape draws, as a building of the
/// city among the roads of its plot: a finger on the road at its edge seems to point at the neighbour beside it. All of
/// them for a control of no such shape, or where none lies on it.
void KeepTipsOnShape(const Node& control, std::vector<Vec2>& tips) {
    std::vector<const Image*> shapes;
    for (const Image* picture : control.GetAllInChildren<Image>()) {
        if (picture->HitsByAlpha() && picture->GetSprite() && picture->node->IsActiveInTree())
            shapes.push_back(picture);
    }
    const auto isOff = [&shapes](Vec2 tip) {
        return std::ranges::none_of(
            shapes, [tip](const Image* shape) { return shape->OpacityAt(shape->node->CanvasToLocal(tip)) >= kOpaque; });
    };
    if (shapes.empty() || std::ranges::all_of(tips, isOff)) return;
    std::erase_if(tips, isOff);
}

/// What the hand points at: a script's target, or the control under it where the target is an empty node that only
/// marks the control for the guide, as the arena's boosters button is marked for the opening around it.
const Node& ControlOf(const Node& target) {
    const bool isMark = !target.graphic && target.Children().empty() && !target.Get<Label>();
    return isMark && target.Parent() ? *target.Parent() : target;
}

/// The icons of the other controls within reach, as the camera's of the apartment's "Photo" beside its rent: a tool
/// drawn as an icon over its word is read by both, and the hand that points at its neighbour leaves them in sight.
void AddIconsOfNeighbours(const Node& control, const Node& hand, const Rect& reach, std::vector<Rect>& icons) {
    for (const ComponentType* type : ComponentType::All()) {
        const std::vector<Component*>& instances = type->Instances();
        if (instances.empty() || !dynamic_cast<Control*>(instances.front())) continue;
        for (const Component* component : instances) {
            const Node& other = *component->node;
            if (&other == &control || other.IsWithin(&control) || control.IsWithin(&other) || other.IsWithin(&hand))
                continue;
            const Rect face = other.CanvasBounds();
            if (!component->IsLive() || !other.IsActiveInTree() || !face.Overlaps(reach)) continue;
            AddIconsOf(other, icons, kFaceShare * face.Width() * face.Height());
        }
    }
}

/// The guide's portrait beside her words, and the bubble that holds them: a hand over her face would hide who speaks
/// to her, as over a word what is said, and one over the bubble's edge, beside the control low over it, as a booster's
/// Use, reads as pointing at her words. A bubble low over the footer puts her face beside the tabs that the hand
/// points at.
void AddTheGuide(std::vector<Rect>& icons) {
    for (const Component* component : ComponentType::Of<TutorialTooltip>().Instances()) {
        const auto* tooltip = static_cast<const TutorialTooltip*>(component);
        if (!tooltip->IsLive()) continue;
        for (const Node* part : {static_cast<const Node*>(tooltip->imgGuide->node), &tooltip->Bubble()}) {
            if (part->IsActiveInTree()) icons.push_back(part->CanvasBounds());
        }
    }
}

} // namespace

REGISTER_COMPONENT(TutorialHand);

float TutorialHand::Unit() {
    return Screen::CanvasSize().y / Screen::kWorldHeight;
}

void TutorialHand::OnCreate() {
    canvasGroup = node->GetOrAdd<Group>();
    canvasGroup->SetCatchesTaps(false);
}

void TutorialHand::ShowHand(const Node* target, Vec2 offset, HandType handType, bool isRotationNeeded) {
    // An offset beside a control is on the other side in a right-to-left layout, as the control is.
    if (target->IsInMirroredTree()) offset.x = -offset.x;
    targetNode = const_cast<Node*>(target);
    targetOffset = offset;
    Start(ScriptedPoint(), handType, isRotationNeeded);
}

void TutorialHand::ShowHand(Vec2 position, HandType handType, bool isRotationNeeded) {
    targetNode = nullptr;
    targetOffset = {};
    Start(position, handType, isRotationNeeded);
}

void TutorialHand::Start(Vec2 position, HandType handType, bool isRotationNeeded) {
    hidingHandRoutine.Stop();
    SetActive(true);
    canvasGroup->SetAlpha(1);
    Rest(false);
    scriptedPosition = position;
    tipShift = {};
    targetPosition = position;
    if (handType == HandType::MovingHand) {
        comingRotation = isRotationNeeded ? AngleTo(position) : node->CanvasRotation();
        restRotation = comingRotation;
        ChoosePose(true);
        StartRoutine(TurningGlide(isRotationNeeded));
        return;
    }
    const float side = handType == HandType::RightHand ? 1 : -1;
    node->SetCanvasPosition(node->Parent()->LocalToCanvas({side * startDistance, 0}));
    SetInitialRotation();
    comingRotation = node->CanvasRotation();
    restRotation = comingRotation;
    ChoosePose(true);
    StartRoutine(Glide());
}

Vec2 TutorialHand::ScriptedPoint() const {
    if (targetNode && targetNode->IsActiveInTree()) return targetNode->CanvasBounds().Center() + targetOffset * Unit();
    return scriptedPosition;
}

void TutorialHand::FollowTarget() {
    if (!targetNode || targetNode->IsActiveInTree()) targetPosition = ScriptedPoint() + tipShift;
}

// Its finger stays on the target, where the script put it unless that hides a word; the script's offset beside a
// control is kept as it stands, since the script chose it to point from there.
void TutorialHand::ChoosePose(bool isFirst) {
    if (targetNode && !targetNode->IsActiveInTree()) return;
    const Vec2 point = ScriptedPoint();
    std::vector<Vec2> tips{point};
    std::vector<Rect> icons;
    if (targetNode && targetOffset == Vec2{}) {
        const CornerRadii radii = TutorialBlocker::CornerRadiiOf(*targetNode);
        tips = TipsOn(targetNode->CanvasBounds(), kTipInset, radii);
        const std::vector<Vec2> nearEdges = TipsOn(targetNode->CanvasBounds(), kEdgeInset, radii);
        tips.insert(tips.end(), std::next(nearEdges.begin()), nearEdges.end());
        // A control of no words is pointed at from its rim, so that its icon shows under the finger; an entry that
        // has its word below its icon is pointed at on the face of that icon, at its rim where that hides the least,
        // so that the finger rests on the picture and leaves the word in sight.
        const Node& control = ControlOf(*targetNode);
        const Rect face = control.CanvasBounds();
        const bool hasWords = HasWords(control);
        hasWords ? AddIconsOf(control, icons, kFaceShare * face.Width() * face.Height()) : AddIconsOf(control, icons);
        if (const Node* pictureFace = hasWords && !icons.empty() ? PictureFace(control) : nullptr) {
            const CornerRadii round = TutorialBlocker::CornerRadiiOf(*pictureFace);
            tips = TipsOn(pictureFace->CanvasBounds(), kTipInset, round);
            const std::vector<Vec2> onRim = TipsOn(pictureFace->CanvasBounds(), 0, round);
            tips.insert(tips.end(), std::next(onRim.begin()), onRim.end());
        } else if (!icons.empty()) {
            const std::vector<Vec2> onEdges = TipsOn(targetNode->CanvasBounds(), 0, radii);
            tips.insert(tips.end(), std::next(onEdges.begin()), onEdges.end());
        }
    }
    if (targetNode && targetOffset == Vec2{}) KeepTipsOnShape(ControlOf(*targetNode), tips);
    std::vector<HandPose> poses;
    if (!isFirst) poses.push_back({point + tipShift, restRotation});
    std::ranges::copy(PosesAt(tips, comingRotation), std::back_inserter(poses));

    const std::vector<Vec2>& picture = Shape();
    float length = 0;
    for (const Vec2 at : picture) length = std::max(length, at.Length());
    Rect reach{point, point};
    for (const Vec2 tip : tips) reach = reach.Union({tip, tip});
    reach = reach.Inset({-length, -length, -length, -length});
    std::vector<Rect> words = WordsWithin(reach);
    if (targetNode) AddIconsOfNeighbours(ControlOf(*targetNode), *node, reach, icons);
    AddTheGuide(icons);
    words.insert(words.end(), icons.begin(), icons.end());

    const HandPose best = LeastHiding(poses, picture, words, Screen::CanvasSafeArea());
    tipShift = best.tip - point;
    restRotation = best.rotation;
    FollowTarget();
}

// The ripple of its taps spreads from the tip over what lies around it, as the finger does: it counts as a disc.
float TutorialHand::RippleReach() const {
    const float local = goPointerRipple->Width() / 2 * kRippleShownScale;
    return Distance(node->LocalToCanvas({local, 0}), node->LocalToCanvas({0, 0}));
}

const std::vector<Vec2>& TutorialHand::Shape() {
    const Image* picture = PictureOf(*goPointerHand);
    if (!shape.empty() || !picture) return shape;
    // The ripple as drawn: the words' margin keeps the hand's picture a little clear of them, and the ripple too, or
    // its ring would still reach over a word's first letter beside the fingertip.
    const float reach = RippleReach();
    for (float y = -reach + kShapeStep / 2; y < reach; y += kShapeStep) {
        for (float x = -reach + kShapeStep / 2; x < reach; x += kShapeStep) {
            if (x * x + y * y <= reach * reach) shape.push_back({x, y});
        }
    }
    const Rect local = goPointerHand->LocalRect();
    const Vec2 tip = node->CanvasPosition();
    const float turn = node->CanvasRotation();
    // As it taps, the picture shrinks toward the fingertip, its pivot, and its palm comes down nearer the control:
    // what it hides counts at both ends of the tap, measured from the picture at its full size.
    const Vec2 drawnScale = goPointerHand->Scale();
    const float unscale = 1 / std::max(std::abs(drawnScale.x), 0.001f);
    std::vector<Vec2> tapped;
    for (float y = local.min.y + kShapeStep / 2; y < local.max.y; y += kShapeStep) {
        for (float x = local.min.x + kShapeStep / 2; x < local.max.x; x += kShapeStep) {
            if (picture->OpacityAt({x, y}) < kOpaque) continue;
            const Vec2 full = Turned(goPointerHand->LocalToCanvas({x, y}) - tip, -turn) * unscale;
            shape.push_back(full);
            tapped.push_back(full * kTapScale);
        }
    }
    // Only where the tapped picture leaves the one at rest: the points of both would count twice over a word.
    for (const Vec2 at : tapped) {
        const bool isNew =
            std::ranges::none_of(shape, [at](Vec2 known) { return Distance(known, at) < kShapeStep / 2; });
        if (isNew) shape.push_back(at);
    }
    return shape;
}

std::vector<Rect> TutorialHand::WordsWithin(const Rect& reach) const {
    std::vector<Rect> words;
    for (const ComponentType* type : ComponentType::All()) {
        const std::vector<Component*>& instances = type->Instances();
        if (instances.empty() || !dynamic_cast<Label*>(instances.front())) continue;
        for (Component* component : instances) {
            auto* label = static_cast<Label*>(component);
            const Node& at = *label->node;
            if (!label->IsLive() || label->Alpha() < kFaintestWord || label->Text().empty()) continue;
            if (!at.IsActiveInTree() || at.IsWithin(node) || !at.CanvasBounds().Overlaps(reach)) continue;
            for (const Rect& line : label->LineBounds()) {
                words.push_back(
                    at.ToCanvas().Bounds(line).Inset({-kWordMargin, -kWordMargin, -kWordMargin, -kWordMargin}));
            }
            AddIconsBesideWord(at, words);
        }
    }
    // A price is read whole, its figure with the currency's icon beside it: hiding either hides the price, and hiding
    // the figure its words as well.
    for (Component* component : ComponentType::Of<PriceView>().Instances()) {
        const auto* price = static_cast<PriceView*>(component);
        const Image* icon = price->imgCurrency.Get();
        const Label* figure = price->txtPrice.Get();
        if (!price->IsLive() || !icon || !figure || !icon->node->IsActiveInTree() || icon->node->IsWithin(node))
            continue;
        const Rect bounds = icon->node->CanvasBounds().Union(figure->node->CanvasBounds());
        if (bounds.Overlaps(reach))
            words.push_back(bounds.Inset({-kWordMargin, -kWordMargin, -kWordMargin, -kWordMargin}));
    }
    return words;
}

bool TutorialHand::Covers(Vec2 canvasPoint) const {
    const Image* picture = PictureOf(*goPointerHand);
    if (!node->IsActiveInTree() || !picture || canvasGroup->Alpha() < kOpaque) return false;
    if (goPointerRipple->IsActiveInTree() && Distance(canvasPoint, node->CanvasPosition()) <= RippleReach())
        return true;
    const Vec2 local = goPointerHand->CanvasToLocal(canvasPoint);
    return goPointerHand->LocalRect().Contains(local) && picture->OpacityAt(local) >= kOpaque;
}

// A hand at rest stays on its control while a list scrolls or a panel slides, and eases to a better pose when what
// lies around it has changed. On its way in it chooses afresh: a bubble that steps aside for the hole as the hand
// sets out no longer stands where its words kept the finger from the control's middle.
void TutorialHand::OnLateFrame() {
    if ((secondsToReconsider -= Time::Delta()) <= 0) {
        secondsToReconsider = kReconsiderSeconds;
        ChoosePose(!isTapping);
    }
    if (!isTapping) return;
    FollowTarget();
    shownShift = Lerp(shownShift, tipShift, kSettleShare);
    node->SetCanvasPosition(targetPosition - tipShift + shownShift);
    TurnTowardRest(kSettleShare);
}

void TutorialHand::TurnTowardRest(float share) {
    const float now = node->CanvasRotation();
    node->SetCanvasRotation(now + TurnBetween(now, restRotation) * share);
}

void TutorialHand::HideHand() {
    hidingHandRoutine.Stop();
    if (IsActive()) hidingHandRoutine = StartRoutine(FadeOut());
}

void TutorialHand::SetRotation(float movementAcceleration, float rotationAcceleration) {
    handMovementAccelerationFactor = movementAcceleration;
    handRotationAccelerationFactor = rotationAcceleration;
}

void TutorialHand::ContinueUsingHand(bool isRotationNeeded) {
    StartRoutine(TurningGlide(isRotationNeeded));
}

void TutorialHand::SetInitialRotation() {
    node->SetCanvasRotation(AngleTo(targetPosition));
}

float TutorialHand::AngleTo(Vec2 position) const {
    const Vec2 way = position - node->CanvasPosition();
    return std::atan2(way.y, way.x) / kRadiansPerDegree + static_cast<float>(handRotationDegrees);
}

void TutorialHand::Rest(bool isResting) {
    isTapping = isResting;
    shownShift = tipShift;
    goPointerRipple->SetActive(isResting);
    handAnimator->SetFlag("tapping", isResting);
    if (!isResting) goPointerHand->SetScale(1);
}

Routine TutorialHand::Glide() {
    const float distance = Distance(node->CanvasPosition(), targetPosition) / Unit();
    const float step = distance > 0 ? handMovementSpeed / distance * static_cast<float>(Time::kFixedStep) : 1;
    for (float time = 0; Distance(node->CanvasPosition(), targetPosition) >= kNear * Unit();) {
        time += step;
        FollowTarget();
        const float share = Clamp01(curve.Evaluate(time));
        node->SetCanvasPosition(Lerp(node->CanvasPosition(), targetPosition, share));
        TurnTowardRest(share);
        co_await FixedStep();
    }
    Rest(true);
    canvasGroup->SetAlpha(1);
}

// It turns toward its pose at rest, which with no turn asked for is the one that it has unless that would hide a word.
Routine TutorialHand::TurningGlide(bool isRotationNeeded) {
    const float distance = Distance(node->CanvasPosition(), targetPosition) / Unit();
    const float step = distance > 0 ? handRotationSpeed / distance * static_cast<float>(Time::kFixedStep) : 1;
    for (float time = 0; Distance(node->CanvasPosition(), targetPosition) >= kNear * Unit();) {
        time += step;
        FollowTarget();
        const float share = Clamp01(curve.Evaluate(handMovementAccelerationFactor * time));
        TurnTowardRest(isRotationNeeded ? Clamp01(curveRotation.Evaluate(handRotationAccelerationFactor * time))
                                        : share);
        node->SetCanvasPosition(Lerp(node->CanvasPosition(), targetPosition, share));
        co_await FixedStep();
    }
    Rest(true);
    canvasGroup->SetAlpha(1);
    co_await NextFrame();
    co_await FixedStep();
    SetRotation(1, 0.08f);
}

Routine TutorialHand::FadeOut() {
    const float start = canvasGroup->Alpha();
    for (float time = 0; canvasGroup->Alpha() > 0.4f && start > 0.02f; time += Time::Delta()) {
        canvasGroup->SetAlpha(start * (1 - Clamp01(time / kHidingSeconds)));
        co_await NextFrame();
    }
    Rest(false);
    SetActive(false);
}

} // namespace velmora

/*
 * Turns the progress of an animation into visible changes on a node, such as its opacity, place,
 * angle, size of fill or picture. BetweenBase advances the factor, passes it through the curve and
 * calls OnUpdate, which writes the resulting value to the node or to a component on it. A curve
 * may take that factor beyond 0..1: some updates clamp it, while others let it through so that a
 * movement can overshoot and settle. The registrations make the animators available by type.
 */
#include "ui_kit/animators/Betweens.h"

#include "engine/animation/Motion.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {
namespace {

/// The component that an animator works on, which its template must supply.
template <class T>
T& TargetOn(const Node& node) {
    return *Ref(node.Get<T>());
}

} // namespace

REGISTER_COMPONENT(BetweenAlpha);
REGISTER_COMPONENT(BetweenColor);
REGISTER_COMPONENT(BetweenCount);
REGISTER_COMPONENT(BetweenFillRect);
REGISTER_COMPONENT(BetweenPosition);
REGISTER_COMPONENT(BetweenLocalPosition);
REGISTER_COMPONENT(BetweenGlobalPosition);
REGISTER_COMPONENT(BetweenRotation);
REGISTER_COMPONENT(BetweenScale);
REGISTER_COMPONENT(BetweenSize);
REGISTER_COMPONENT(BetweenScrollRectPosition);
REGISTER_COMPONENT(BetweenSlider);
REGISTER_COMPONENT(BetweenTransform);
REGISTER_COMPONENT(BetweenImageUvRect);
REGISTER_COMPONENT(BetweenSprites);

void BetweenAlpha::OnUpdate(float t) {
    const float alpha = Lerp(From, To, Clamp01(t));
    // With children included, the fade goes through a group, which is added if the node has none;
    // otherwise only the node's own graphic fades.
    childIncluding ? node->GetOrAdd<Group>()->SetAlpha(alpha) : TargetOn<Graphic>(*node).SetAlpha(alpha);
}

void BetweenColor::OnUpdate(float t) {
    TargetOn<Graphic>(*node).SetColor(Lerp(From, To, Clamp01(t)));
}

void BetweenCount::OnUpdate(float t) {
    // Rounds to the nearest whole number: from 0 to 10 at 0.26 gives 2.6, shown as 3. The
    // difference is taken in double to keep large counts exact.
    const int64_t count = std::llrint(From + (static_cast<double>(To) - From) * t);
    // Stores the new count and rewrites the label only if it changed, since many frames round to
    // the same number.
    if (std::exchange(shown, count) != count) TargetOn<Label>(*node).SetText(std::to_string(count));
}

void BetweenFillRect::OnUpdate(float t) {
    // The factor itself is the fill, with no range of its own. Another node's graphic is filled if
    // `image` is set.
    TargetOn<FillableGraphic>(image ? *image : *node).SetFillAmount(t);
}

void BetweenPosition::OnUpdate(float t) {
    const Vec2 current = node->AnchoredPosition();
    const Vec2 wanted = Lerp(From, To, t);
    // A locked axis is written back as it stands, so something else can move it during the run.
    node->SetAnchoredPosition({LockX ? current.x : wanted.x, LockY ? current.y : wanted.y});
}

void BetweenRotation::OnUpdate(float t) {
    // The angle is interpolated as a plain number, so 0 to 720 makes two full turns, with 360 at
    // the halfway point.
    const float angle = Lerp(From, To, Clamp01(t));
    switch (about) {
        case About::Z: return node->SetRotation(angle);
        case About::X: return node->SetTilt({angle, node->Tilt().y});
        case About::Y: return node->SetTilt({node->Tilt().x, angle});
    }
}

void BetweenScrollRectPosition::OnUpdate(float t) {
    ScrollView& view = TargetOn<ScrollView>(*node);
    const float position = Lerp(From, To, Clamp01(t));
    // A view that scrolls both ways is moved only horizontally.
    if (view.Direction() == ScrollDirection::Horizontal || view.Direction() == ScrollDirection::Both) {
        view.SetHorizontalNormalizedPosition(position);
    } else if (view.Direction() == ScrollDirection::Vertical) {
        view.SetVerticalNormalizedPosition(position);
    }
}

float BetweenSlider::Value() const {
    return TargetOn<Slider>(*node).Value();
}

void BetweenSlider::OnUpdate(float t) {
    TargetOn<Slider>(*node).SetValue(Lerp(From, To, t));
}

BetweenTransform::Pose BetweenTransform::Pose::Of(const Node& node) {
    return {node.CanvasPosition(), node.CanvasRotation(), node.Scale()};
}

void BetweenTransform::OnUpdate(float t) {
    if (!To) return;
    // Kept from the first update on. Read anew each time, the start would creep along with the
    // node: from 0 to 100, after 50 at 0.5, the step at 0.75 would land on 87.5 instead of 75.
    if (!ownStart) ownStart = Pose::Of(*node);
    const Pose start = From ? Pose::Of(*From) : *ownStart;
    // Read at each update, so the node follows a target that moves during the run.
    const Pose end = Pose::Of(*To);
    // Setting one of these flags leaves that part of the pose untouched.
    if (!UnlockPos) node->SetCanvasPosition(Lerp(start.position, end.position, t));
    if (!UnlockRot) node->SetCanvasRotation(LerpAngle(start.rotation, end.rotation, t));
    if (!UnlockScl) node->SetScale(Lerp(start.scale, end.scale, t));
}

void BetweenImageUvRect::OnUpdate(float t) {
    t = Clamp01(t);
    TargetOn<Image>(*node).SetUvRect(Rect::FromSize(Lerp(positionFrom, positionTo, t), Lerp(sizeFrom, sizeTo, t)));
}

void BetweenSprites::ResetToBeginning() {
    // Must come before the base call, which applies factor 0 at once and so shows the first
    // picture.
    nextPicture = 0;
    BetweenBase::ResetToBeginning();
}

void BetweenSprites::OnStarted() {
    ResetToBeginning();
    BetweenBase::OnStarted();
}

void BetweenSprites::OnUpdate(float t) {
    // Picture n is due once the factor reaches n divided by their number: of four, the second
    // comes at 0.25 and the last at 0.75. Each update shows one at most, and an empty or finished
    // list shows nothing until a reset.
    if (nextPicture >= Sprites.size() || t * Sprites.size() < nextPicture) return;
    Image& image = TargetOn<Image>(*node);
    image.SetSprite(Sprites[nextPicture++]);
    image.SetNativeSize();
}

} // namespace velmora

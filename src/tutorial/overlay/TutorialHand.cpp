#include "tutorial/overlay/TutorialHand.h"

#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {
namespace {

constexpr float kNear = 0.02f;
constexpr float kHidingSeconds = 0.1f;

/// The turn from one angle to another the short way round, in degrees.
float TurnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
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
    ShowHand(target->CanvasBounds().Center() + offset * Unit(), handType, isRotationNeeded);
    targetNode = const_cast<Node*>(target);
    targetOffset = offset;
}

void TutorialHand::ShowHand(Vec2 position, HandType handType, bool isRotationNeeded) {
    targetNode = nullptr;
    hidingHandRoutine.Stop();
    SetActive(true);
    canvasGroup->SetAlpha(1);
    Rest(false);
    targetPosition = position;
    if (handType == HandType::MovingHand) {
        StartRoutine(TurningGlide(isRotationNeeded));
        return;
    }
    const float side = handType == HandType::RightHand ? 1 : -1;
    node->SetCanvasPosition(node->Parent()->LocalToCanvas({side * startDistance, 0}));
    SetInitialRotation();
    StartRoutine(Glide());
}

void TutorialHand::FollowTarget() {
    if (targetNode && targetNode->IsActiveInTree())
        targetPosition = targetNode->CanvasBounds().Center() + targetOffset * Unit();
}

// A hand at rest stays on its control while a list scrolls or a panel slides.
void TutorialHand::OnLateFrame() {
    if (!isTapping) return;
    FollowTarget();
    node->SetCanvasPosition(targetPosition);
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
        co_await FixedStep();
    }
    Rest(true);
    canvasGroup->SetAlpha(1);
}

Routine TutorialHand::TurningGlide(bool isRotationNeeded) {
    const float distance = Distance(node->CanvasPosition(), targetPosition) / Unit();
    const float step = distance > 0 ? handRotationSpeed / distance * static_cast<float>(Time::kFixedStep) : 1;
    const float goal = AngleTo(targetPosition);
    for (float time = 0; Distance(node->CanvasPosition(), targetPosition) >= kNear * Unit();) {
        time += step;
        FollowTarget();
        if (isRotationNeeded) {
            const float share = Clamp01(curveRotation.Evaluate(handRotationAccelerationFactor * time));
            const float now = node->CanvasRotation();
            node->SetCanvasRotation(now + TurnBetween(now, goal) * share);
        }
        const float share = Clamp01(curve.Evaluate(handMovementAccelerationFactor * time));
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

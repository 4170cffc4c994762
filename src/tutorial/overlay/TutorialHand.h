#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "tutorial/overlay/HandType.h"

namespace velmora {

class Group;

/// The guide's pointing hand: it glides to a target, turns to point at it, and taps there with a ripple.
class TutorialHand : public Component {
public:
    /// Canvas units in a world unit, a tenth of the screen's height, in which its speeds, offsets and nearness count.
    static float Unit();

    void ShowHand(Vec2 position, HandType handType, bool isRotationNeeded);
    /// Points at the middle of a control, `offset` world units beside it, and follows it while it moves.
    void ShowHand(const Node* target, Vec2 offset, HandType handType, bool isRotationNeeded);
    void HideHand();
    void SetRotation(float movementAcceleration, float rotationAcceleration);
    void ContinueUsingHand(bool isRotationNeeded);
    /// Turns the finger toward `targetPosition`.
    void SetInitialRotation();
    /// At rest on its target and tapping.
    bool IsTapping() const { return isTapping; }

    /// Where the hand goes, in canvas units.
    Vec2 targetPosition;

    PROPERTY(int, handRotationDegrees, 45);
    PROPERTY(float, handMovementSpeed, 20);
    PROPERTY(float, handRotationSpeed, 10);
    PROPERTY(float, handRotationAccelerationFactor, 0.08f);
    PROPERTY(float, handMovementAccelerationFactor, 1);
    PROPERTY(Curve, curve, Curve({{0, 0}, {4, 0.5f}, {10, 5}}));
    PROPERTY(Curve, curveRotation, Curve({{0, 0}, {0, 0.5f, 1, 0}, {1, 1}}));
    /// How far beside the middle the left and the right hand come in from.
    PROPERTY(float, startDistance, 460);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void FollowTarget();

    float AngleTo(Vec2 position) const;
    void Rest(bool isResting);
    Routine Glide();
    Routine TurningGlide(bool isRotationNeeded);
    Routine FadeOut();

    PIECE(Node, goPointerHand);
    PIECE(Node, goPointerRipple);
    PIECE(Animator, handAnimator);
    Ref<Node> targetNode;
    Vec2 targetOffset;
    Ref<Group> canvasGroup;
    RoutineHandle hidingHandRoutine;
    bool isTapping = false;
};

} // namespace velmora

#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "tutorial/overlay/HandPlacement.h"
#include "tutorial/overlay/HandType.h"

namespace velmora {

class Group;

/// The guide's pointing hand: it glides to a target, turns to point at it, and taps there with a ripple.
///
/// It points without hiding what she must read (docs/tutorial.md): its finger rests on the target, in its middle or
/// near an edge, and the hand lies the way that covers the fewest words of the screen, the target's own label first
/// among them; with nothing to read around, it rests where the script put it, as it came in.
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
    /// The control that it points at, if it points at one.
    const Node* Target() const { return targetNode.Get(); }
    /// Whether its picture, or the ripple of its taps, hides a point of the canvas.
    bool Covers(Vec2 canvasPoint) const;
    /// The words shown on the screen within a rectangle of the canvas, a rectangle a line, but for the hand's own.
    std::vector<Rect> WordsWithin(const Rect& reach) const;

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
    /// Where the script's point is now: the target's middle and its offset, or the position it was given.
    Vec2 ScriptedPoint() const;
    /// Takes the pose that hides the least of what is to be read, unless the one that it has hides as little.
    void ChoosePose(bool isFirst);
    void Start(Vec2 position, HandType handType, bool isRotationNeeded);
    /// Points of its picture and its ripple as seen from the tip at no turn, in canvas units; made once its picture
    /// shows.
    const std::vector<Vec2>& Shape();
    /// How far from the tip the ripple of its taps hides what lies under it, in canvas units.
    float RippleReach() const;
    void TurnTowardRest(float share);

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
    Vec2 scriptedPosition;
    /// From the script's point to where the finger rests, in canvas units.
    Vec2 tipShift;
    /// As it comes in, and at rest, in degrees.
    float comingRotation = 0;
    float restRotation = 0;
    /// Of `tipShift`, how much a hand at rest has gone.
    Vec2 shownShift;
    float secondsToReconsider = 0;
    std::vector<Vec2> shape;
    Ref<Group> canvasGroup;
    RoutineHandle hidingHandRoutine;
    bool isTapping = false;
};

} // namespace velmora

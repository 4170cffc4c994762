#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Graphic;
class Group;

/// Tweens given in code. They run on when their screen is hidden or gone, and end silently with their target.
///
/// A new tween replaces this object's running one of the same kind on the same target. Between `SequenceBegin` and
/// `SequenceEnd` tweens are collected instead: those of one step start together, and the next `Step` starts when the
/// one added last has finished.
class Transitions {
public:
    static constexpr float kDuration = 0.3f;

    Transitions& FadeCanvasGroup(Ref<Group> group, float startAlpha, float endAlpha, float duration = kDuration,
                                 Action onFinish = {});
    Transitions& FadeCanvasGroupIn(Ref<Group> group, float duration = kDuration, Action onFinish = {});
    Transitions& FadeCanvasGroupOut(Ref<Group> group, float duration = kDuration, Action onFinish = {});
    Transitions& FadeGraphic(Ref<Graphic> graphic, float startAlpha, float endAlpha, float duration = kDuration,
                             Action onFinish = {});
    Transitions& FadeGraphicIn(Ref<Graphic> graphic, float duration = kDuration, Action onFinish = {});
    Transitions& FadeGraphicOut(Ref<Graphic> graphic, float duration = kDuration, Action onFinish = {});

    // The rest ease in and out. Those that are not "Local" go by world units and angles, and follow an `end` node
    // as it moves.
    Transitions& MoveTransformLocal(Ref<Node> node, Vec2 start, Vec2 end, float duration = kDuration,
                                    Action onFinish = {});
    Transitions& MoveTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration = kDuration, Action onFinish = {});
    Transitions& MoveTransform(Ref<Node> node, Ref<Node> start, Ref<Node> end, float duration = kDuration,
                               Action onFinish = {});
    Transitions& RotateTransformLocal(Ref<Node> node, float start, float end, float duration = kDuration,
                                      Action onFinish = {});
    Transitions& RotateTransform(Ref<Node> node, float start, float end, float duration = kDuration,
                                 Action onFinish = {});
    Transitions& RotateTransform(Ref<Node> node, Ref<Node> start, float end, float duration = kDuration,
                                 Action onFinish = {});
    Transitions& RotateTransform(Ref<Node> node, Ref<Node> start, Ref<Node> end, float duration = kDuration,
                                 Action onFinish = {});
    Transitions& ScaleTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration = kDuration, Action onFinish = {});
    Transitions& ResizeRectTransform(Ref<Node> node, Vec2 start, Vec2 end, float duration = kDuration,
                                     Action onFinish = {});

    Transitions& SequenceBegin();
    Transitions& Step();
    Transitions& SequenceEnd();

private:
    enum class Kind { Fade, Move, Rotate, Scale, Resize };

    struct Tween {
        /// The target first. The tween ends when any of them is gone.
        std::vector<Owner> needs;
        Kind kind;
        float duration;
        Action onFinish;
        std::function<void(float)> apply;
    };

    struct Running {
        Owner target;
        Kind kind;
        RoutineHandle routine;
    };

    using Steps = std::vector<std::vector<Tween>>;

    Transitions& Add(Tween tween);
    static void StartSteps(Steps steps);
    static bool EndsAtOnce(const Tween& tween);
    static void Finish(const Tween& tween);
    static Routine Run(Tween tween, Steps following);

    std::vector<Running> transitions;
    std::optional<Steps> openSequence;
};

} // namespace velmora

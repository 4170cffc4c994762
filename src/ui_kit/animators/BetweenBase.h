#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Moves one value of its node between `From` and `To`: forward to show, in reverse to hide.
/// It waits to be played, unless its template says `autoplay`.
class BetweenBase : public Component {
public:
    enum class Style { Once, Repeat, PingPong };
    /// At which end of a run the node is deactivated.
    enum class Deactivate { None, Start, Finish, Both };
    enum class DirectionType { Reverse = -1, Toggle, Forward };

    /// Playing toward the end at which it already stands does nothing, and raises no signal.
    void Play(bool isForward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    /// Plays the whole run from its far end, after `delay`.
    void Replay(bool isForward, float delay);
    void Replay(bool isForward = true) { Replay(isForward, Delay); }

    // After a whole number of seconds below `maximumDelay`.
    void RandomPlayForward(int maximumDelay);
    void RandomPlayReverse(int maximumDelay);
    void RandomToggle(int maximumDelay);

    // These show that end at once, and neither start nor stop a run.
    virtual void ResetToBeginning() { ResetTo(0); }
    virtual void ResetToEnd() { ResetTo(1); }
    /// Stops, and shows the end (true) or the beginning.
    void SnapTo(bool isEnd);

    void ClearOnStartEvents() { OnStart.Clear(); }
    void ClearOnFinishEvents() { OnFinish.Clear(); }
    DirectionType Direction() const { return isForward ? DirectionType::Forward : DirectionType::Reverse; }

    Signal<> OnStart;
    /// Only a `Once` run finishes.
    Signal<> OnFinish;

    /// In templates this is `mode`, since `style` there names a style of the theme.
    Style style = DeclareProperty(&style, "mode", Style::Once);
    PROPERTY(Curve, AnimationCurve, {});
    PROPERTY(bool, CurveEvaluation, true);
    PROPERTY(float, Duration, 0.5f);
    PROPERTY(float, Delay, 0);
    PROPERTY(Deactivate, DeactivateOn, Deactivate::None);
    /// 0 at `From`, 1 at `To`.
    PROPERTY(float, Factor, 0);
    bool Started = false;
    /// Whether the last step left it away from `From`: shown, or open.
    bool Active = false;

protected:
    /// A curve may take `timeFactor` beyond 0..1.
    virtual void OnUpdate(float timeFactor) = 0;

    void OnAttach() override;
    void OnStarted() override { Step(); }

private:
    void OnFrame() override { Step(); }

    void Step();
    void StayAtEnd(bool forward);
    void Finish();
    void Wrap();
    void ResetTo(float factor);
    void Apply();

    PROPERTY(bool, autoplay, false);
    bool isForward = true;
    float delayTime = 0;
};

} // namespace velmora

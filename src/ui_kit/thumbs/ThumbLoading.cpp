/*
 * Runs a wave over the child dots, restarting a fade and a scaling on each in turn until no
 * children are left.
 */
#include "ui_kit/thumbs/ThumbLoading.h"

#include "ui_kit/animators/Betweens.h"

namespace velmora {

namespace {

template <class Between, class Value>
void Replay(Node& dot, float duration, Value from, Value to) {
    auto* between = dot.GetOrAdd<Between>();
    between->Duration = duration;
    between->From = from;
    between->To = to;
    between->Replay();
}

} // namespace

REGISTER_COMPONENT(ThumbLoading);

Routine ThumbLoading::Loop() {
    for (int index = 0; node->ChildCount() > 0; ++index) {
        // The count is read anew at each step, so dots may come and go: with three, index 3 wraps
        // to 0.
        index %= node->ChildCount();
        LightUp(*node->Child(index));
        co_await Seconds(betweenTime);
    }
}

void ThumbLoading::LightUp(Node& dot) const {
    Replay<BetweenAlpha>(dot, alphaDuration, alphaFrom, alphaTo);
    Replay<BetweenScale>(dot, scaleDuration, scaleFrom, scaleTo);
}

} // namespace velmora

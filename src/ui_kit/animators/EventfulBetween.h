#pragma once

#include "ui_kit/animators/BetweenBase.h"

namespace velmora {

/// Drives an animator, and tells the end of a forward run from that of a reverse one.
class EventfulBetween : public Component {
public:
    void PlayForward();
    void PlayReverse();
    // These two raise neither signal.
    void Play(bool isForward) { wrappedBetween->Play(isForward); }
    void Toggle() { wrappedBetween->Toggle(); }

    Signal<> OnFinishForward;
    Signal<> OnFinishReverse;
    PIECE(BetweenBase, wrappedBetween);
};

} // namespace velmora

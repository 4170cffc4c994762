/*
 * Connects a one-time listener to the wrapped animator's finish before starting it, so an end
 * raised during the start is heard too.
 */
#include "ui_kit/animators/EventfulBetween.h"

namespace velmora {

REGISTER_COMPONENT(EventfulBetween);

void EventfulBetween::PlayForward() {
    wrappedBetween->OnFinish.ConnectOnce(this, [this] { OnFinishForward(); });
    wrappedBetween->PlayForward();
}

void EventfulBetween::PlayReverse() {
    wrappedBetween->OnFinish.ConnectOnce(this, [this] { OnFinishReverse(); });
    wrappedBetween->PlayReverse();
}

} // namespace velmora

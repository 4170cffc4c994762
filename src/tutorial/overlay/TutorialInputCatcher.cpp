/*
 * Passes one tap on twice: first to the blocker found through the parents, then, with its
 * position, to the tutorial.
 */
#include "tutorial/overlay/TutorialInputCatcher.h"

#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TutorialBlocker.h"

namespace velmora {

REGISTER_COMPONENT(TutorialInputCatcher);

void TutorialInputCatcher::OnPointerClick(const Pointer& pointer) {
    // Either receiver may be absent without keeping the tap from the other.
    if (auto* blocker = node->GetInParents<TutorialBlocker>()) blocker->OnBarTapped();
    if (Tutorial::instance) Tutorial::instance->GetInputCoordinates(pointer.position);
}

} // namespace velmora

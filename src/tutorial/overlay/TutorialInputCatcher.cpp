#include "tutorial/overlay/TutorialInputCatcher.h"

#include "tutorial/Tutorial.h"

namespace velmora {

REGISTER_COMPONENT(TutorialInputCatcher);

void TutorialInputCatcher::OnPointerClick(const Pointer& pointer) {
    if (Tutorial::instance) Tutorial::instance->GetInputCoordinates(pointer.position);
}

} // namespace velmora

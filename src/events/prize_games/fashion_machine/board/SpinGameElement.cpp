/*
 * Supplies the reel motion with its parts and puts the final value on the one chosen to rest.
 */
#include "events/prize_games/fashion_machine/board/SpinGameElement.h"

#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(SpinGameElement);

std::vector<Node*> SpinGameElement::Parts() const {
    std::vector<Node*> nodes;
    // Keeps the order of movingObjects, since the motion's indexes are used on that list.
    for (const Ref<SpinPart>& part : movingObjects) nodes.push_back(part->node);
    return nodes;
}

void SpinGameElement::OnChosen(int index) {
    SoundManager::instance->PlayOneShot(soundSpiningEnd);
    // Read at this moment, so selectedNumber must be set before stopIsAvailable.
    movingObjects[index]->SetNumber(selectedNumber);
}

void SpinGameElement::ResetView() {
    for (const Ref<SpinPart>& part : movingObjects) part->SetNumber(0);
    targetPositionObject->SetNumber(0);
}

} // namespace velmora

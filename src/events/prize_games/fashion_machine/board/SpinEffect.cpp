/*
 * Gives the shared reel motion its own nodes and lets an optional button start a turn.
 */
#include "events/prize_games/fashion_machine/board/SpinEffect.h"

#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(SpinEffect);

void SpinEffect::OnCreate() {
    // This override replaces the base's, which lays out the strip.
    ReelMotion::OnCreate();
    if (button) button->onClick.Connect(this, &SpinEffect::OnClickStartSpin);
}

std::vector<Node*> SpinEffect::Parts() const {
    std::vector<Node*> nodes;
    for (const Ref<Node>& part : movingObjects) nodes.push_back(part.Get());
    return nodes;
}

} // namespace velmora

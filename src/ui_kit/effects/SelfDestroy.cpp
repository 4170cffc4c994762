/*
 * Counts aliveTime down, then signals onDestroy before destroying the node, so listeners run
 * first.
 */
#include "ui_kit/effects/SelfDestroy.h"

namespace velmora {

REGISTER_COMPONENT(SelfDestroy);

void SelfDestroy::OnFrame() {
    if (aliveTime > 0) {
        aliveTime -= Time::Delta();
        return;
    }
    onDestroy(node);
    node->Destroy();
}

} // namespace velmora

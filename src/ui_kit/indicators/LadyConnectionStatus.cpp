/*
 * Tints its node's own graphic by the online state, and shows the glow only while online.
 */
#include "ui_kit/indicators/LadyConnectionStatus.h"

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

REGISTER_COMPONENT(LadyConnectionStatus);

void LadyConnectionStatus::Set(bool isOnline) {
    Ref(node->graphic)->SetColor(isOnline ? onlineColor : offlineColor);
    goGlowingEffect->SetActive(isOnline);
}

} // namespace velmora

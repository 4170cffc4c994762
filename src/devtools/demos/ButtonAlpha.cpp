/*
 * Falls back to the fade on its own node when none is named.
 */
#include "devtools/demos/ButtonAlpha.h"

namespace velmora {

REGISTER_COMPONENT(ButtonAlpha);

void ButtonAlpha::OnCreate() {
    if (!Button) Button = node->Get<BetweenAlpha>();
}

} // namespace velmora

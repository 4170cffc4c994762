/*
 * Writes its settings into the node's button at start, and sets `pressedScale` to 1 when
 * destroyed.
 */
#include "ui_kit/controls/ButtonScaler.h"

namespace velmora {

REGISTER_COMPONENT(ButtonScaler);

void ButtonScaler::OnStarted() {
    Button* button = ButtonCache();
    if (!button) return;
    button->pressedScale = to;
    if (!CustomSound.empty()) button->sound = CustomSound;
    // Comes last, so it silences a custom sound too.
    if (!PlaySound) button->sound.clear();
}

void ButtonScaler::OnDestroy() {
    if (Button* button = ButtonCache()) button->pressedScale = 1;
}

} // namespace velmora

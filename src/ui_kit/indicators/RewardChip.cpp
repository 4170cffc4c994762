/*
 * Turns the chip on and puts the caller's ready-made string into its label.
 */
#include "ui_kit/indicators/RewardChip.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(RewardChip);

void RewardChip::Show(const std::string& amount) {
    SetActive(true);
    Translation::SetText(txtAmount, amount);
}

} // namespace velmora

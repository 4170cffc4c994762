/*
 * Activates the ribbon before it writes the amount, which arrives as ready text.
 */
#include "notices/server/RewardRibbon.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(RewardRibbon);

void RewardRibbon::Show(const std::string& amount) {
    SetActive(true);
    Translation::SetText(txtAmount, amount);
}

} // namespace velmora

/*
 * Shows a ribbon only for a currency that the notice contains, so either or both may stay
 * untouched.
 */
#include "notices/server/RegBonusInformPopup.h"

namespace velmora {

REGISTER_COMPONENT(RegBonusInformPopup);

void RegBonusInformPopup::Fill(const Json& data) {
    if (data.Has("credits")) diamondRibbon->Show(data["credits"].Text());
    if (data.Has("emeralds")) emeraldRibbon->Show(data["emeralds"].Text());
}

} // namespace velmora

#pragma once

#include <memory>
#include <string>

#include "events/prize_games/fashion_machine/components/ComponentItemData.h"

namespace velmora {

/// One offer of the machine's VIP shop, paid in VIP components: a popularity booster, or a pack of energy.
struct FMVipShopBoosterData {
    std::string id;
    std::string name;
    std::string originalName;
    std::string thumbUrl;
    int type = 0;
    int energyType = 0;
    int boosterBonus = 0;
    int boosterGroup = 0;
    int energy = 0;
    int durationSeconds = 0;
    /// "component_1" to "component_5", then whatever the offer names.
    ComponentCounts priceInMaterials;

    FMVipShopBoosterData();
    void Read(const Json& offer);

    /// A booster goes to the inventory; an energy pack is used at once.
    bool IsPopularityBooster() const { return boosterGroup != 0; }
    bool IsArenaEnergy() const { return energyType == 1; }
    int Amount() const { return IsPopularityBooster() ? boosterBonus : energy; }
};

using BoosterPtr = std::shared_ptr<FMVipShopBoosterData>;

} // namespace velmora

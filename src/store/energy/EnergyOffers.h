#pragma once

#include <string>

#include "base/Json.h"
#include "core/state/records/AdRewardsType.h"
#include "store/boosters/BoosterData.h"

namespace velmora {

/// The two energies, numbered as the field "energyType" is.
enum class MissingEnergyType { ArenaEnergy = 1, BeautyPageantEnergy };

/// The refill of one energy. Its `name` is the energy's key: "arena" or "pageant".
struct Energy : BoosterData {
    static Energy Parse(const std::string& key, const Json& record);

    MissingEnergyType Type() const;
    AdRewardsType RewardKind() const;
    /// The diamonds that it takes now.
    int Cost() const { return isFreeRefill ? 0 : price; }

    int amount = 0; ///< 0 while the energy is full.
    bool isFreeRefill = false;
};

/// The pack that raises one energy's maximum for some days. One that was bought still runs for `secondsLeft`.
struct EnergyMax : BoosterData {
    static EnergyMax Parse(const std::string& key, const Json& record);

    std::string maxEnergyType;
    int daysDuration = 0;
    int packageAmount = 0;
};

inline constexpr char kArenaEnergyKey[] = "arena";
inline constexpr char kPageantEnergyKey[] = "pageant";

} // namespace velmora

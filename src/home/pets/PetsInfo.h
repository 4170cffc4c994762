#pragma once

#include "avatar/companions/LadyPet.h"

namespace velmora {

/// The answer of "pets/get/info": a lady's pets, and the cool-down that follows the training of any of them.
struct PetsInfo {
    static PetsInfo Parse(const Json& answer);

    /// The pet that the panel opens on: the first that can be trained now, else the home screen's. Null without pets.
    LadyPetPtr FirstChoice(const std::string& defaultPetId) const;

    std::vector<LadyPetPtr> pets;
    int TotalLoyalty = 0;
    int TotalMaxLoyalty = 0;

    bool IsUpgrading = false;
    /// The cool-down's length and what is left of it, in seconds.
    float lockTime = 0;
    float cooldownTime = 0;
    /// In diamonds.
    int removeCooldownPrice = 0;
};

inline bool CanLearnMore(const LadyPet& pet) {
    return pet.petLoyalty < pet.petMaxLoyalty;
}

/// A member that is a decimal, which the server writes with a point or a comma.
float ReadDecimal(const Json& record, std::string_view key);

} // namespace velmora

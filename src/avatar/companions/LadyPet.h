#pragma once

#include "avatar/items/ItemBase.h"

namespace velmora {

/// A pet that a lady owns.
class LadyPet : public ItemBase {
public:
    LadyPet() = default;
    explicit LadyPet(const Json& petData);

    /// What the "pets/" routes know it by.
    std::string petId;
    std::string petName;
    std::string petType;
    int petColor = 0;
    std::vector<int> petAvailableColors;

    int petLoyalty = 0;
    int petMaxLoyalty = 0;
    /// In dollars.
    int trainPrice = 0;
    float trainProgress = 0;

    /// It has clothes in the wardrobe; the pet store has clothes for it.
    bool wardrobeAccess = false;
    bool mallStoreAccess = false;

    std::string bodyUrl;
    /// The paths of its body and of its colour swatch, with "$color" in them.
    std::string bodyPattern;
    std::string skinPattern;
    /// Its flat pictures, the last in front.
    std::vector<std::string> petAppearance;

    /// It is the one that the home screen shows.
    bool isDefaultPet = false;
    /// It can be trained now.
    bool shouldShowNotificationDot = true;

private:
    ItemPtr Copy() const override { return std::make_shared<LadyPet>(*this); }
};

using LadyPetPtr = std::shared_ptr<LadyPet>;

} // namespace velmora

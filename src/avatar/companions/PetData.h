#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/Price.h"

namespace velmora {

/// A pet as the pet shop lists it, for sale or owned.
struct PetData {
    PetData() = default;
    explicit PetData(const Json& data);

    /// The path of its body in the selected colour.
    std::string ReplaceBodyUri() const;
    /// It is on sale for a while only, and to ladies of any level.
    bool IsLimited() const { return levelRequired == 0; }
    bool IsLocked() const;

    int id = 0;
    std::string name;
    std::string petType;
    bool owned = false;
    bool hasClothes = false;
    int maxLoyalty = 0;

    /// The paths of its body and of its colour swatch, with "$color" in them.
    std::string bodyUri;
    std::string skinUrl;
    /// The flat pictures of an owned pet.
    std::vector<std::string> uriAppearances;
    int selectedColor = 0;
    /// Empty unless there is a choice.
    std::vector<int> colorsRepo;

    Price price;
    int discount = 0;
    int levelRequired = 0;
};

/// A pet's picture path with that colour in place of "$color".
std::string InColor(const std::string& pattern, int color);

} // namespace velmora

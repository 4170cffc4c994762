/*
 * Reads a pet shop entry and answers what depends on the chosen colour or on the player's level.
 */
#include "avatar/companions/PetData.h"

#include "base/Strings.h"
#include "core/state/PlayerData.h"

namespace velmora {

PetData::PetData(const Json& data) {
    // "id" counts only when "pet_id" reads as 0.
    id = data.TryGetInt("pet_id");
    if (id == 0) id = data.TryGetInt("id");
    name = data.TryGetString("name");
    petType = data.TryGetString("pet_type");
    hasClothes = data.TryGetBool("has_clothes_in_wardrobe") || data.TryGetInt("has_clothes_in_wardrobe") == 1;
    maxLoyalty = data.TryGetInt("max_loyalty");

    bodyUri = data.TryGetString("body_pattern");
    skinUrl = data.TryGetString("skin_pattern");
    for (const Json& path : data["appearance"].Items()) uriAppearances.push_back(path.Text());
    for (const Json& color : data["colors"].Items()) colorsRepo.push_back(color.AsInt());
    // The colour is picked before a list of one is emptied: [4] gives colour 4 and no choice, [4,
    // 7] gives 4 and keeps both, and an empty list falls back to "color".
    selectedColor = colorsRepo.empty() ? data.TryGetInt("color") : colorsRepo.front();
    if (colorsRepo.size() == 1) colorsRepo.clear();

    price = Price::Parse(data, "price");
    discount = data.TryGetInt("discount_percent");
    levelRequired = data.TryGetInt("min_level");
}

std::string PetData::ReplaceBodyUri() const {
    return InColor(bodyUri, selectedColor);
}

bool PetData::IsLocked() const {
    // A player exactly at levelRequired is let in.
    return PlayerData.level < levelRequired;
}

std::string InColor(const std::string& pattern, int color) {
    return Replace(pattern, "$color", std::to_string(color));
}

} // namespace velmora

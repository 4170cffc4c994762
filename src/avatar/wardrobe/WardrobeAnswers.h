#pragma once

#include <optional>
#include <vector>

#include "avatar/items/WearBase.h"
#include "core/state/records/CategoryItemData.h"
#include "core/state/records/Places.h"

namespace velmora {

/// In the character's order of display; those that it does not know come last, as the server lists them.
std::vector<CategoryItemData> ParseWardrobeCategories(const Json& categoriesData, StoreType character);
int CountItems(const std::vector<CategoryItemData>& categories);

std::vector<WearPtr> ParseWardrobeItems(const Json& items, StoreType character);

/// The first pet with clothes in that mode, else the last with clothes in the other.
std::optional<std::string> ChoosePetWithClothes(const Json& pets, bool isArchive);

/// Takes over the flat pictures of a look that has been saved.
void ReadSavedLookPictures(const Json& answer);

} // namespace velmora

#pragma once

#include <vector>

#include "avatar/items/WearBase.h"

/// Settles the z of clothes that are worn together. Each function takes the worn list, which has one item a slot.
namespace velmora::ClothesOrder {

/// Breaks ties between front layers, and stacks the back layers to match their fronts.
void UpdateClothesIndexes(std::vector<WearPtr>& worn);

/// Puts a person's garment in its slot's place in the list, or first, and settles them all.
void SortItem(std::vector<WearPtr>& worn, const WearPtr& item);
/// The same for a pet, whose new pieces go last.
void SortPetItem(std::vector<WearPtr>& worn, const WearPtr& item);

} // namespace velmora::ClothesOrder

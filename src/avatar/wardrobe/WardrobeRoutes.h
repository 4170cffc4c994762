#pragma once

#include <string>
#include <string_view>

#include "core/net/PostFields.h"

// The wardrobe is always about one character: that of `StaticData.storeType`.

namespace velmora {

bool IsPetWardrobe();
/// "wardrobe/lady/", "wardrobe/boyfriend/" or "wardrobe/pet/", and the ending.
std::string WardrobeRoute(std::string_view ending);
/// These fields and, for a pet, its id.
PostFields WardrobeFields(PostFields fields = {});

} // namespace velmora

/*
 * Builds request paths and fields from StaticData at each call, so a change of character takes
 * effect with the next request.
 */
#include "avatar/wardrobe/WardrobeRoutes.h"

#include <fmt/format.h>

#include "core/state/StaticData.h"

namespace velmora {

bool IsPetWardrobe() {
    return StaticData.storeType == StoreType::Pet;
}

std::string WardrobeRoute(std::string_view ending) {
    const char* person = StaticData.storeType == StoreType::Boy ? "boyfriend" : "lady";
    // For the boy, the ending "save" gives "wardrobe/boyfriend/save".
    return fmt::format("wardrobe/{}/{}", IsPetWardrobe() ? "pet" : person, ending);
}

PostFields WardrobeFields(PostFields fields) {
    if (IsPetWardrobe()) fields.Add("petId", StaticData.selectedPetId);
    return fields;
}

} // namespace velmora

#pragma once

#include <map>
#include <vector>

#include "avatar/items/AppearanceType.h"
#include "base/Json.h"
#include "core/state/records/CategoryItemData.h"

namespace velmora {

/// The salon's categories. One may gather several types, as "tattoo" does a place on each limb, and it goes by the
/// first of them: its main type.
struct SalonCategories {
    /// Leaves out what does not suit the person.
    static SalonCategories Parse(const Json& answer, bool isBoy);

    /// `None` for a type that no category covers.
    AppearanceType MainTypeOf(AppearanceType type) const;

    /// In the server's order. The id of each is its `CategoryKey`.
    std::vector<CategoryItemData> categoriesData;
    std::map<AppearanceType, AppearanceType> subcategoryMapping;
};

/// A type's number as text, by which the server and the category buttons know it.
std::string CategoryKey(AppearanceType type);
AppearanceType TypeOfKey(std::string_view key);

} // namespace velmora

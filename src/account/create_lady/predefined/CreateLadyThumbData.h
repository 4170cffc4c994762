#pragma once

#include <map>
#include <string>

#include "avatar/items/HumanAppearance.h"
#include "base/Json.h"

namespace velmora {

/// A ready-made lady.
struct CreateLadyThumbData {
    static CreateLadyThumbData ParseLadyData(const Json& record);

    std::string id;
    std::string thumbUrl;
    std::string ladyImgUrl;
    /// Her features, each with no more than its number and colour.
    std::map<AppearanceType, AppearancePtr> appearanceItemsNums;
};

} // namespace velmora

#pragma once

#include <vector>

#include "base/Json.h"

namespace velmora {

/// A package of gallery slots that is sold for diamonds.
struct GallerySlotPlan {
    /// The values of an object such as "slotPlanPictures", in their order.
    static std::vector<GallerySlotPlan> ParseAll(const Json& plans) {
        std::vector<GallerySlotPlan> all;
        for (const auto& [key, plan] : plans.Members())
            all.push_back({plan.TryGetInt("id"), plan.TryGetInt("slots"), plan.TryGetInt("credits")});
        return all;
    }

    int id = 0;
    int slots = 0;
    /// The price.
    int credits = 0;
};

} // namespace velmora

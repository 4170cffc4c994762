/*
 * Makes wear and appearance objects for tests by formatting a small JSON record, parsing it and
 * handing the result to the constructor. LayersOf goes the other way and turns a garment's front
 * and back layers into a short string to compare.
 */
#pragma once

#include <fmt/format.h>

#include "avatar/items/HumanAppearance.h"
#include "avatar/items/WearBase.h"

namespace velmora {

/// A garment whose pictures are "SLOT-COLOUR-LAYER"; `more` holds further members, each after a comma.
inline std::string GarmentJson(const std::string& slot, const std::string& indexes, const std::string& more = "") {
    // Doubled braces come out as single ones, while $color and $layer stay in the text as they
    // are. The indexes are pasted bare, so "150,50" becomes [150,50].
    return fmt::format(R"({{"id":"{0}","modelref":"{0}","html_image":"{0}-$color-$layer","html_indexes":[{1}]{2}}})",
                       slot, indexes, more);
}

inline WearPtr Garment(const std::string& slot, const std::string& indexes, const std::string& more = "") {
    return std::make_shared<WearBase>(Json::Parse(GarmentJson(slot, indexes, more)), true);
}

inline std::string FeatureJson(AppearanceType type, int num, const std::string& image, int index) {
    // The type is written as its number, so type 3 with num 2 gets the id "32".
    return fmt::format(R"({{"id":"{0}{1}","type":{0},"num":{1},"html_image":"{2}","html_indexes":[{3}]}})",
                       static_cast<int>(type), num, image, index);
}

inline AppearancePtr Feature(AppearanceType type, int num, const std::string& image, int index) {
    return std::make_shared<HumanAppearance>(Json::Parse(FeatureJson(type, num, image, index)), true);
}

/// "FRONT/BACK", with "-" for a layer that is not there.
inline std::string LayersOf(const WearBase& item) {
    const auto spell = [](const ModelItemData& layer) {
        return layer.isFakeIndex ? "-" : std::to_string(layer.zIndex);
    };
    return spell(item.Front()) + "/" + spell(item.Back());
}

} // namespace velmora

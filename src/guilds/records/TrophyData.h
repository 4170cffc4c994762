#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace velmora {

/// One trophy of a club; `trophyId` picks its picture.
struct TrophyData {
    std::string id;
    uint8_t trophyId = 0;
    std::string bonus;
    std::string tooltip;
    std::string type;
    /// "yyyy-MM-dd HH:mm:ss", or empty for a trophy that stays.
    std::string expiresOn;

    static TrophyData Parse(const Json& record);
};

} // namespace velmora

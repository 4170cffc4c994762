#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One of the things in a gift.
struct VipGiftItem {
    static VipGiftItem Parse(const Json& record);

    bool HasPicture() const { return type == "2" || type == "3"; }
    bool IsPageantPass() const { return type == "beauty_pageant_passes"; }

    std::string amount;
    std::string thumb;
    std::string type;
    std::string TooltipHeader;
    std::string TooltipDescription;
};

/// A gift that is won by spending diamonds within a period.
struct VipGiftData {
    static VipGiftData Parse(const Json& record);

    bool IsClaimable() const { return isReached && !isClaimed; }
    /// What its popup says, translated.
    std::string Description() const;

    int diamondsThreshold = 0;
    std::string level;
    bool isReached = false;
    bool isClaimed = false;
    int fashionPoints = 0;
    /// The pictures of its clothes. A gift without them holds `items`.
    std::optional<std::vector<std::string>> clothes;
    std::vector<VipGiftItem> items;
};

} // namespace velmora

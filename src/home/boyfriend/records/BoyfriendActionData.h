#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/state/Deadline.h"
#include "core/state/records/Price.h"

namespace velmora {

/// Something that the lady can do with her boyfriend.
struct BoyfriendActionData {
    /// Throws when the record is malformed.
    static BoyfriendActionData Parse(const Json& action);

    /// What she must have: the dollars, when it has both prices.
    Price GetPrice() const;

    /// "kiss", "call", "date" or "gift".
    std::string ActionName;
    int RewardHappiness = 0;
    int RewardGift = 0;
    int PriceDollars = 0;
    int PriceDiamonds = 0;
    int PriceOldDiamondsAmount = 0;
    /// The end of the cool-down.
    Deadline TimeLeft;
    /// The length of the cool-down; below 1 there is none.
    int HourLimit = 0;
};

/// By name. The server lists only the actions that are available.
using BoyfriendActionMap = std::map<std::string, BoyfriendActionData>;

/// Leaves out a record that cannot be read.
BoyfriendActionMap ParseBoyfriendActions(const Json& actions);

/// On one server the kiss is a shopping trip.
bool IsKissShownAsBag();

} // namespace velmora

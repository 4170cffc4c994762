#pragma once

#include <optional>
#include <string>

#include "base/Dates.h"
#include "base/Json.h"

namespace velmora {

/// One of the club's timed bonuses.
struct GuildTalentData {
    /// A talent object of the talents answers; none for a value that is not an object.
    static std::optional<GuildTalentData> Parse(const Json& dataObject);
    /// The club record's "active_talent": its "info", and its "next_talent_prices".
    static GuildTalentData ParseActive(const Json& activeTalent);

    std::string talentId; ///< counted from 1
    std::string status;   ///< "1" active, "2" cooling down
    std::string name;
    std::string info;
    std::string description;
    std::optional<DateTime> startedOn;
    int secondsLeft = 0;
    int secondsDuration = 0;
    int priceDollars = 0;
    int priceEmeralds = 0;
    int priceDiamonds = 0;
    int priceDollarsNext = 0;
    int priceEmeraldsNext = 0;
    int priceDiamondsNext = 0;

    bool IsActive() const { return status == "1"; }
    bool IsCoolingDown() const { return status == "2"; }
};

} // namespace velmora

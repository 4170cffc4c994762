#pragma once

#include <string>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "core/state/records/PopularityStats.h"

namespace velmora {

/// Her standing before a duel: her totals against the average of her level, the trends, boosters and car boosters.
struct DuelPopularityData {
    /// Reads the answer of "arena/duel"; a part that is missing keeps its zeros.
    static DuelPopularityData Parse(const Json& data);
    /// "up" 1, "down" -1, anything else 0.
    static int PopularityFlagStringToInt(const std::string& flag);
    /// Adds the stat to the car's boosts unless it boosts nothing.
    static void AddCarBooster(const std::string& boosterName, const std::string& boosterValue,
                              DuelPopularityData& result);

    int popularityBaseAveragesLevel = 0;
    PopularityStats baseAverages;
    PopularityStats totals;
    bool isWeak = false;
    PopularityStats flags;
    PopularityStats boosters;
    /// The stat's name to the percentage that her active car adds to it, in the order the server lists them.
    OrderedMap<std::string, std::string> carBoosters;

private:
    void TryParsePopularityBaseAverages(const Json& data);
    void TryParsePopularityFlags(const Json& data);
    void TryParsePopularityTotals(const Json& data);
    void TryParsePopularityBoosters(const Json& data);
    void TryParseCarBoosters(const Json& data);
};

} // namespace velmora

#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "base/OrderedMap.h"

namespace velmora {

/// One task that a bride's bridesmaids do for her wedding, as the server sends it. The bridesmaids step lists them;
/// the bouquet, glasses and souvenirs steps read their own under "task".
struct BridesmaidTaskData {
    static constexpr int TotalSecondsForBouquet = 10800;
    static constexpr int TotalSecondsForSouvenirs = 1800;
    static constexpr int TotalSecondsForGlasses = 10800;

    /// "bouquet", "souvenirs", "glasses" or another name.
    std::string name;
    /// "0" not started, "1" in progress, "2" completed.
    std::string status;
    std::string progressCurrent;
    std::string progressTotal;
    int secondsLeft = -1;
    /// The task's length by its name; -1 for a name without one.
    int totalSeconds = -1;
    /// Each bridesmaid's contribution by her name; none until a "participants" list has been read.
    std::optional<OrderedMap<std::string, int>> bridesmaidProgressData;
    bool isRewarded = false;

    /// Callers combine it with status "2".
    bool isRewardAvailable() const { return !isRewarded; }

    /// Reads one task object over what the record holds: what the object leaves out stays as it was.
    void Parse(const Json& task);
};

} // namespace velmora

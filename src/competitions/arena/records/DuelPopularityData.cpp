/*
 * Builds a standing from the server's answer in five independent steps. Each reads its own key and
 * leaves its fields untouched when the value is not the object or list it expects. Averages,
 * flags, totals and boosters share the PopularityStats shape, which StatOf addresses by name so
 * that loops can fill it.
 */
#include "competitions/arena/records/DuelPopularityData.h"

#include <array>
#include <utility>

namespace velmora {
namespace {

constexpr std::array<const char*, 6> kStats = {"style", "creativity", "devotion", "beauty", "generosity", "loyalty"};

// Returns a reference so that callers can assign or count in place. A key that matches none of the
// tests lands on loyalty, so names from the server have to pass IsStat first.
int32_t& StatOf(PopularityStats& stats, std::string_view key) {
    if (key == "style") return stats.style;
    if (key == "creativity") return stats.creativity;
    if (key == "devotion") return stats.devotion;
    if (key == "beauty") return stats.beauty;
    if (key == "generosity") return stats.generosity;
    return stats.loyalty;
}

bool IsStat(std::string_view key) {
    for (const char* stat : kStats)
        if (key == stat) return true;
    return false;
}

} // namespace

DuelPopularityData DuelPopularityData::Parse(const Json& data) {
    DuelPopularityData result;
    result.TryParsePopularityBaseAverages(data);
    result.TryParsePopularityFlags(data);
    result.TryParsePopularityTotals(data);
    result.TryParsePopularityBoosters(data);
    result.TryParseCarBoosters(data);
    return result;
}

void DuelPopularityData::TryParsePopularityBaseAverages(const Json& data) {
    const Json& averages = data["base_average_popularity"];
    if (!averages.IsObject()) return;
    popularityBaseAveragesLevel = averages.TryGetInt("level");
    constexpr std::pair<const char*, const char*> kAverages[] = {
        {"style", "style_basic_average"},           {"creativity", "creativity_basic_average"},
        {"devotion", "devotion_basic_average"},     {"beauty", "beauty_basic_average"},
        {"generosity", "generosity_basic_average"}, {"loyalty", "loyalty_basic_average"}};
    for (const auto& [stat, key] : kAverages) StatOf(baseAverages, stat) = averages.TryGetInt(key);
}

void DuelPopularityData::TryParsePopularityFlags(const Json& data) {
    const Json& statFlags = data["popularity_stat_flags"];
    if (!statFlags.IsObject()) return;
    // "weak" sits in the same object as the trends but is a number, while they are words.
    isWeak = statFlags.TryGetInt("weak") > 0;
    for (const char* stat : kStats) StatOf(flags, stat) = PopularityFlagStringToInt(statFlags.TryGetString(stat));
}

void DuelPopularityData::TryParsePopularityTotals(const Json& data) {
    const Json& total = data["total_popularity"];
    if (!total.IsObject()) return;
    for (const char* stat : kStats) StatOf(totals, stat) = total.TryGetInt(stat);
}

// Counts boosters per stat: two entries for "style" and one for "beauty" leave 2 and 1, and the
// others at 0. An entry that is no object or names an unknown stat is skipped; without the check
// it would count towards loyalty.
void DuelPopularityData::TryParsePopularityBoosters(const Json& data) {
    const Json& info = data["lady_boosters_info"];
    if (!info.IsList()) return;
    for (const Json& booster : info.Items()) {
        const std::string stat = booster.IsObject() ? booster.TryGetString("stats") : "";
        if (IsStat(stat)) ++StatOf(boosters, stat);
    }
}

// The order of the pairs matters beyond looks: DuelStats shows just the first two boosts that end
// up in the map.
void DuelPopularityData::TryParseCarBoosters(const Json& data) {
    const Json& car = data["lady_car_active"];
    if (!car.IsObject()) return;
    // In the order that the server lists them, which the tooltip follows.
    constexpr std::pair<const char*, const char*> kBoosts[] = {
        {"beauty", "boost_beauty_percent"},     {"creativity", "boost_creativity_percent"},
        {"devotion", "boost_devotion_percent"}, {"generosity", "boost_generosity_percent"},
        {"loyalty", "boost_loyalty_percent"},   {"style", "boost_style_percent"}};
    // A stat that the car does not name boosts nothing, as "0" says.
    for (const auto& [stat, key] : kBoosts) AddCarBooster(stat, car.TryGetString(key, "0"), *this);
}

int DuelPopularityData::PopularityFlagStringToInt(const std::string& flag) {
    if (flag == "up") return 1;
    if (flag == "down") return -1;
    return 0;
}

void DuelPopularityData::AddCarBooster(const std::string& boosterName, const std::string& boosterValue,
                                       DuelPopularityData& result) {
    // The test is on the text, not on a number. Leaving "0" out lets an empty map mean that the
    // car boosts nothing, by which DuelStats hides the car icon.
    if (boosterValue != "0") result.carBoosters[boosterName] = boosterValue;
}

} // namespace velmora

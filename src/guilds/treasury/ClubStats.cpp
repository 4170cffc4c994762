/*
 * Translates the stats answer into rows for display, and holds the small rules for showing and
 * improving a row. The table ties server keys to type numbers; Read takes prices from the answer
 * but asks the caller for each value.
 */
#include "guilds/treasury/ClubStats.h"

#include "base/Log.h"

namespace velmora {

// Key and name can differ in meaning, as with "boost_devotion" and "Confidence", so neither can be
// derived from the other. KindOf returns pointers into this table.
const std::array<ClubStats::Kind, 7> ClubStats::kinds{{
    {0, "members", "Hospitality"},
    {1, "boost_style", "Elegance"},
    {2, "boost_creativity", "Creativity"},
    {3, "boost_devotion", "Confidence"},
    {4, "boost_beauty", "Grace"},
    {5, "boost_generosity", "Kindness"},
    {6, "boost_loyalty", "Loyalty"},
}};

const ClubStats::Kind* ClubStats::KindOf(const std::string& key) {
    for (const Kind& kind : kinds)
        if (kind.key == key) return &kind;
    return nullptr;
}

std::vector<GuildStatData> ClubStats::Read(const Json& answer, const std::function<int(GuildStatType type)>& valueOf) {
    std::vector<GuildStatData> rows;
    int i = 0;
    for (const auto& [key, entry] : answer.Members()) {
        GuildStatData row{.rawType = key};
        if (const Kind* kind = KindOf(key)) {
            row.type = static_cast<GuildStatType>(kind->type);
            row.value = valueOf(row.type);
        } else {
            // The row is still added, so the rows keep the number and order of the answer's
            // entries. The counter i serves only this message.
            Log::Error("Unexpected value: {0} {1}", i, key);
        }
        const Json& price = entry["final_price"];
        // A price object is what marks a stat as improvable; its three amounts stay text.
        if (price.IsObject()) {
            row.isImprovable = true;
            row.priceData = {price["dollars"].Text(), price["emeralds"].Text(), price["credits"].Text()};
        }
        rows.push_back(row);
        ++i;
    }
    return rows;
}

std::string ClubStats::Amount(const GuildStatData& row, int value) {
    return std::to_string(value) + (row.type == GuildStatType::Hospitality ? "" : "%");
}

bool ClubStats::ImproveTappableAfter(bool succeeded, int valueBefore, int maxValue) {
    // One improvement adds 1. With a top of 10, success from 9 gives false and success from 8
    // gives true; a refusal gives true from any value.
    return !(succeeded && valueBefore + 1 == maxValue);
}

} // namespace velmora

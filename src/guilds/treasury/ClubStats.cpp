#include "guilds/treasury/ClubStats.h"

#include "base/Log.h"

namespace velmora {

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

std::vector<ClubStats::Row> ClubStats::Read(const Json& answer, const std::function<int(int type)>& valueOf) {
    std::vector<Row> rows;
    int i = 0;
    for (const auto& [key, entry] : answer.Members()) {
        Row row{.rawType = key};
        if (const Kind* kind = KindOf(key)) {
            row.type = kind->type;
            row.value = valueOf(kind->type);
        } else {
            Log::Error("Unexpected value: {0} {1}", i, key);
        }
        const Json& price = entry["final_price"];
        if (price.IsObject()) {
            row.isImprovable = true;
            row.statDollarsPrice = price["dollars"].Text();
            row.statEmeraldsPrice = price["emeralds"].Text();
            row.statDiamondsPrice = price["credits"].Text();
        }
        rows.push_back(row);
        ++i;
    }
    return rows;
}

std::string ClubStats::Amount(const Row& row, int value) {
    return std::to_string(value) + (row.type == 0 ? "" : "%");
}

bool ClubStats::ImproveTappableAfter(bool succeeded, int valueBefore, int maxValue) {
    return !(succeeded && valueBefore + 1 == maxValue);
}

} // namespace velmora

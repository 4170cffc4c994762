/*
 * Parses rewards singly or as a list, and keeps the whole source record beside the fields read
 * from it.
 */
#include "events/seasons/records/FashionSeasonsRewardData.h"

#include "core/text/Utilities.h"

namespace velmora {

FashionSeasonsRewardData FashionSeasonsRewardData::Parse(const Json& record) {
    FashionSeasonsRewardData reward;
    reward.type = static_cast<ChestRewardType>(record.TryGetInt("type"));
    const Json& edges = record["edge_amounts"];
    // With the range absent or empty, both bounds stay 0, so check this flag before using them.
    reward.hasEdgeAmounts = edges.IsObject() && edges.Size() > 0;
    if (reward.hasEdgeAmounts) {
        reward.minAmount = edges.TryGetInt("min");
        reward.maxAmount = edges.TryGetInt("max");
    }
    reward.amount = record.TryGetInt("amount");
    reward.tooltip = Utilities::TryGetTooltip(record);
    reward.rawData = record;
    return reward;
}

// Entries that are not objects are skipped, so indexes can differ from the source list's. Anything
// but a list gives an empty result.
std::vector<FashionSeasonsRewardData> FashionSeasonsRewardData::ParseList(const Json& list) {
    std::vector<FashionSeasonsRewardData> rewards;
    if (!list.IsList()) return rewards;
    for (const Json& record : list.Items())
        if (record.IsObject()) rewards.push_back(Parse(record));
    return rewards;
}

} // namespace velmora

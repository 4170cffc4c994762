/*
 * Reads a search answer into a list of ladies, filling each record in place.
 */
#include "ui_kit/search/LadySearchResultData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

std::vector<LadySearchResultData> LadySearchResultData::ParseList(const Json& answer) {
    std::vector<LadySearchResultData> ladies;
    if (!answer.IsList()) return ladies;
    for (const Json& row : answer.Items()) {
        // The reference holds only until the next `emplace_back`, which may move the records, so
        // each row takes its own.
        LadySearchResultData& lady = ladies.emplace_back();
        ReadIfPresent(row, "id", lady.ladyId);
        ReadIfPresent(row, "player_id", lady.playerId);
        ReadPlayerTextIfPresent(row, "name", lady.ladyName);
        ReadIfPresent(row, "level", lady.level);
    }
    return ladies;
}

} // namespace velmora

/*
 * Pairs a flat list of photos into rows of two, filling the left side first.
 */
#include "party/center/records/PartyCenterPartyPhotoData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

std::vector<PartyCenterPartyPhotoRow> PartyCenterPartyPhotoRow::ParseRows(const Json& answer) {
    std::vector<PartyCenterPartyPhotoRow> rows;
    if (!answer.IsList()) return rows;
    for (const Json& entry : answer.Items()) {
        PartyCenterPartyPhotoData photo{entry["id"].Text(), PlayerText(entry["name"]), entry["url"].Text()};
        // An empty right side in the last row marks it as half full. Three photos A, B, C give the
        // rows A+B and C alone.
        if (!rows.empty() && !rows.back().rightPhoto)
            rows.back().rightPhoto = std::move(photo);
        else
            rows.push_back({std::move(photo), std::nullopt});
    }
    return rows;
}

} // namespace velmora

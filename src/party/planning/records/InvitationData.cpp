/*
 * Turns the server's rows into invitation records. ParseList collects them in a vector of its own
 * through Parse, so a throw halfway hands the caller no partial list.
 */
#include "party/planning/records/InvitationData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

InvitationData InvitationData::Parse(const Json& data) {
    return {.ladyId = data.At("lady_id").Text(),
            .name = PlayerText(data.At("name")),
            .level = data.At("level").Text(),
            .isOnline = data.At("online").Text() == "1"};
}

std::vector<InvitationData> InvitationData::ParseList(const Json& rows) {
    std::vector<InvitationData> read;
    for (const Json& row : rows.Items()) read.push_back(Parse(row));
    return read;
}

} // namespace velmora

#include "party/planning/records/InvitationData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

InvitationData InvitationData::Parse(const Json& data) {
    return {.ladyId = data["lady_id"].Text(),
            .name = PlayerText(data["name"]),
            .level = data["level"].Text(),
            .isOnline = data["online"].Text() == "1"};
}

} // namespace velmora

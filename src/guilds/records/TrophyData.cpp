/*
 * Builds a trophy from its server record, keeping the expiry as the text received.
 */
#include "guilds/records/TrophyData.h"

#include "core/text/Utilities.h"

namespace velmora {

// The id is narrowed to eight bits, so values from 0 to 255 pass unchanged.
TrophyData TrophyData::Parse(const Json& record) {
    return {
        .id = record.TryGetString("id"),
        .trophyId = static_cast<uint8_t>(record.TryGetInt("trophies_id")),
        .bonus = record.TryGetString("bonus"),
        .tooltip = Utilities::TryGetTooltip(record),
        .type = record.TryGetString("type"),
        .expiresOn = record.TryGetString("expires_on"),
    };
}

} // namespace velmora

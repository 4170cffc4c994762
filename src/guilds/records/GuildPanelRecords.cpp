#include "guilds/records/GuildPanelRecords.h"

namespace velmora {

GuildTalentData GuildTalentData::Parse(const Json& activeTalent) {
    const Json& info = activeTalent["info"];
    const Json& next = activeTalent["next_talent_prices"];
    return {
        .talentId = info.TryGetString("id"),
        .status = info.TryGetString("status"),
        .startedOn = info.TryGetDateTime("started_on"),
        .secondsDuration = info.TryGetInt("active_talent_duration"),
        .secondsLeft = info.TryGetInt("time_left"),
        .priceDollars = info.TryGetInt("dollars"),
        .priceEmeralds = info.TryGetInt("emeralds"),
        .priceDiamonds = info.TryGetInt("credits"),
        .priceDollarsNext = next.TryGetInt("dollars"),
        .priceEmeraldsNext = next.TryGetInt("emeralds"),
        .priceDiamondsNext = next.TryGetInt("credits"),
    };
}

} // namespace velmora

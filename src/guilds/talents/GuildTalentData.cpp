/*
 * Turns two shapes of server record into the same talent struct. Parse reads one flat object that
 * carries texts, state, prices and a nested object of next prices. ParseActive joins two sibling
 * objects, one for the state and one for the next prices, and leaves name, info and description
 * empty, so whoever takes its result has to keep the texts already held.
 */
#include "guilds/talents/GuildTalentData.h"

namespace velmora {

namespace {

/// A price member; an empty one counts 0.
int PriceOf(const Json& record, std::string_view key) {
    return record.TryGetInt(key);
}

} // namespace

std::optional<GuildTalentData> GuildTalentData::Parse(const Json& dataObject) {
    if (!dataObject.IsObject()) return std::nullopt;
    GuildTalentData talent;
    talent.talentId = dataObject["talent"].Text();
    talent.status = dataObject["status"].Text();
    talent.priceDollars = PriceOf(dataObject, "dollars");
    talent.priceEmeralds = PriceOf(dataObject, "emeralds");
    talent.priceDiamonds = PriceOf(dataObject, "credits");
    // The next prices are optional. Without this object the three Next fields keep their 0, which
    // GuildTalentView takes as no next price to show.
    const Json& next = dataObject["next_price"];
    if (next.IsObject()) {
        talent.priceDollarsNext = PriceOf(next, "dollars");
        talent.priceEmeraldsNext = PriceOf(next, "emeralds");
        talent.priceDiamondsNext = PriceOf(next, "credits");
    }
    talent.name = dataObject["name_translated"].Text();
    talent.info = dataObject["reward_info_translated"].Text();
    talent.description = dataObject["description_translated"].Text();
    // An empty start text leaves startedOn without a value; the date is read only when there is
    // text to read.
    if (!dataObject["started_on"].Text().empty()) talent.startedOn = dataObject.TryGetDateTimeNullable("started_on");
    talent.secondsDuration = dataObject.TryGetInt("active_talent_duration");
    talent.secondsLeft = dataObject.TryGetInt("time_left");
    return talent;
}

GuildTalentData GuildTalentData::ParseActive(const Json& activeTalent) {
    const Json& info = activeTalent["info"];
    const Json& next = activeTalent["next_talent_prices"];
    GuildTalentData talent;
    // The id is under "id" here, while Parse takes it from "talent". Both must end in talentId,
    // since TalentBook matches records by it.
    talent.talentId = info["id"].Text();
    talent.status = info["status"].Text();
    if (!info["started_on"].Text().empty()) talent.startedOn = info.TryGetDateTimeNullable("started_on");
    talent.secondsDuration = info.TryGetInt("active_talent_duration");
    talent.secondsLeft = info.TryGetInt("time_left");
    talent.priceDollars = info.TryGetInt("dollars");
    talent.priceEmeralds = info.TryGetInt("emeralds");
    talent.priceDiamonds = info.TryGetInt("credits");
    talent.priceDollarsNext = next.TryGetInt("dollars");
    talent.priceEmeraldsNext = next.TryGetInt("emeralds");
    talent.priceDiamondsNext = next.TryGetInt("credits");
    return talent;
}

} // namespace velmora

/*
 * Builds a talent from the server's record, reading the remaining seconds and the largest bonus
 * with TryGetInt and the other fields with At.
 */
#include "store/talents/Talents.h"

namespace velmora {

Talents Talents::Parse(const Json& record) {
    Talents talent;
    talent.id = record.At("id").Text();
    talent.name = record.At("name_translated").Text();
    talent.description = record.At("short_description_translated").Text();
    talent.price = record.At("price").AsInt();
    talent.days = record.At("days").AsInt();
    talent.secondsLeft = record.TryGetInt("total_seconds");
    talent.maxBonusValue = record["bonus"].TryGetInt("max_bonus_value");
    return talent;
}

} // namespace velmora

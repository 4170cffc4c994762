/*
 * Builds a booster from a record in two levels: the effect lies in the nested "booster" object,
 * while price, stock and time left lie on the record itself.
 */
#include "store/boosters/PopularityBooster.h"

#include "base/Strings.h"

namespace velmora {

PopularityBooster PopularityBooster::Parse(const Json& record) {
    const Json& effect = record.At("booster");
    PopularityBooster booster;
    booster.id = record.At("id").Text();
    booster.name = effect.TryGetString("stats");
    booster.value = effect.TryGetInt("value");
    // The length of one use, unlike expireTime below, which is what remains of a use already
    // begun.
    booster.secondsLeft = effect.TryGetInt("time");
    booster.isPercentageBoost = Contains(record.TryGetString("boosterBonusName"), "%");
    booster.price = record.TryGetInt("price");
    booster.currency = Resource{record.TryGetInt("currency")};
    booster.isBuyable = record.TryGetInt("purchasable") == 1;
    booster.boosterAmount = record.TryGetInt("amountOwned");
    booster.expireTime = record.TryGetInt("activeTimeLeft");
    // The server's word wins if given: 0 forbids use even with 2 owned. Without it, owning at
    // least one is enough, so boosterAmount must be read first.
    booster.canBeConsumed =
        record.Has("canBeConsumed") ? record.TryGetInt("canBeConsumed") == 1 : booster.boosterAmount > 0;
    return booster;
}

} // namespace velmora

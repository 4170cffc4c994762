/*
 * Turns the server's records into the offers that the energy cards show, and maps an energy's key
 * to the numbers and reward kinds used elsewhere. A name other than the pageant's key counts as
 * the arena.
 */
#include "store/energy/EnergyOffers.h"

namespace velmora {

Energy Energy::Parse(const std::string& key, const Json& record) {
    Energy refill;
    refill.name = key;
    refill.amount = record.At("refill_amount").AsInt();
    refill.price = record.At("refill_price").AsInt();
    refill.isFreeRefill = record.TryGetBool("is_free_refill");
    return refill;
}

MissingEnergyType Energy::Type() const {
    return name == kPageantEnergyKey ? MissingEnergyType::BeautyPageantEnergy : MissingEnergyType::ArenaEnergy;
}

AdRewardsType Energy::RewardKind() const {
    return name == kPageantEnergyKey ? AdRewardsType::BeautyPageantEnergy : AdRewardsType::ArenaEnergy;
}

EnergyMax EnergyMax::Parse(const std::string& key, const Json& record) {
    EnergyMax pack;
    pack.name = key;
    pack.secondsLeft = record.TryGetInt("active_time_left");
    // The offer sits under a member whose name is not fixed, beside the two times, which are
    // skipped because they have no offer fields. In a record with "active_time_left" and "7", the
    // pack is read from "7". Should there be several offers, the last one read wins.
    for (const auto& [member, offer] : record.Members()) {
        if (member == "time_left" || member == "active_time_left") continue;
        pack.id = offer.At("id").Text();
        pack.maxEnergyType = offer.At("type").Text();
        pack.price = offer.At("price").AsInt();
        pack.daysDuration = offer.At("days").AsInt();
        pack.packageAmount = offer.At("increase_max_energy").AsInt();
    }
    return pack;
}

} // namespace velmora

/*
 * Ties a kind of video reward to its balance and its flight through member pointers in one table,
 * so callers treat currencies and energies alike. `Credit` changes only the number and `Fly` only
 * shows particles, so neither stands in for the other.
 */
#include "shell/rewards/AdReward.h"

#include "core/text/Utilities.h"

namespace velmora {

const AdReward& AdReward::Of(AdRewardsType kind) {
    using Player = PlayerLoginState;
    using Flights = RewardAnimations;
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. Currencies leave `capacity` null, which makes `IsAtLimit` false at whatever balance.
    static const std::map<AdRewardsType, AdReward> rewards{
        {AdRewardsType::dollars,
         {"dollars", "WatchAd_HUD_Dollars", &Player::dollars, &Flights::IncreaseDollarsAnimation}},
        {AdRewardsType::emeralds,
         {"emerald", "WatchAd_HUD_Emeralds", &Player::emeralds, &Flights::IncreaseEmeraldsAnimation}},
        {AdRewardsType::diamonds,
         {"diamonds", "WatchAd_HUD_Diamonds", &Player::diamonds, &Flights::IncreaseDiamondsAnimation}},
        {AdRewardsType::ArenaEnergy,
         {"energyArena", "WatchAd_HUD_ArenaEnergy", &Player::arenaEnergy, &Flights::IncreaseArenaEnergyAnimation,
          &Player::arenaEnergyCapacity, "ads_arena_energy_limit_reached"}},
        {AdRewardsType::BeautyPageantEnergy,
         {"energyPageant", "WatchAd_HUD_BeautyPageantEnergy", &Player::beauty_pageant_energy,
          &Flights::IncreaseBeautyPageantEnergyAnimation, &Player::beauty_pageant_energy_capacity,
          "ads_pageant_energy_limit_reached"}},
    };
    return rewards.at(kind);
}

void AdReward::Credit(int amount) const {
    // Added in 64 bits, before the clamp: 2147483000 + 1000 would overflow an int.
    PlayerData.*balance = Utilities::ClampToInt(int64_t{PlayerData.*balance} + amount);
}

bool AdReward::Fly(Vec2 start, int amount, Action onFirstParticleHit) const {
    return ((*RewardAnimations::Instance).*fly)(start, amount, LerpType::Lerp, std::move(onFirstParticleHit));
}

} // namespace velmora

#pragma once

namespace velmora {

/// What a rewarded video pays. The members are spelt as they travel to the server and to analytics.
enum class AdRewardsType {
    diamonds,
    dollars,
    emeralds,
    dailywheelspin,
    ArenaEnergy,
    BeautyPageantEnergy,
    EmeraldDust,
    GenericReward,
};

} // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "guilds/records/GuildEnums.h"
#include "guilds/records/MemberData.h"
#include "guilds/talents/GuildTalentData.h"

namespace velmora {

/// The price of a club stat's next level.
struct GuildStatPriceData {
    std::string statDollarsPrice;
    std::string statEmeraldsPrice;
    std::string statDiamondsPrice;
};

/// One club stat, as the stats panel shows it.
struct GuildStatData {
    GuildStatType type = GuildStatType::Hospitality;
    std::string rawType;
    int value = 0;
    bool isImprovable = false;
    GuildStatPriceData priceData;
};

/// The club's photo-book show.
struct PhotoBookData {
    bool isFinished = false;
    int currentNumberOfPhotos = 0;
    int maxPhotos = 50;
    int ladyCooldownTimeLeft = 0;
    int emeraldRewardAmount = 0;
    int dollarsRewardAmount = 0;
    int eventTimeLeft = 0;
    MemberList participants;
};

} // namespace velmora

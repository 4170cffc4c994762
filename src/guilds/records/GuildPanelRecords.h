#pragma once

#include <string>
#include <vector>

#include "base/Dates.h"
#include "guilds/records/GuildEnums.h"
#include "guilds/records/MemberData.h"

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

/// The club's running talent, as the club record's "active_talent" gives it.
struct GuildTalentData {
    std::string talentId;
    std::string status;
    DateTime startedOn{};
    int secondsDuration = 0;
    int secondsLeft = 0;
    int priceDollars = 0;
    int priceEmeralds = 0;
    int priceDiamonds = 0;
    int priceDollarsNext = 0;
    int priceEmeraldsNext = 0;
    int priceDiamondsNext = 0;

    static GuildTalentData Parse(const Json& activeTalent);
};

} // namespace velmora

#pragma once

#include "home/boyfriend/records/BoyfriendRewardData.h"

namespace velmora {

/// A boy who visits the club.
struct ClubBoyfriendData {
    static ClubBoyfriendData Parse(const Json& data);

    std::string boyId;
    std::string name;
    std::string imageUrl;
    /// The stat that he raises, and by how much with all his gifts.
    std::string bonusType;
    int bonusAmount = 0;
    /// The gifts that she has had from him.
    int progress = 0;
    BoyfriendRewardData rewards;
};

} // namespace velmora

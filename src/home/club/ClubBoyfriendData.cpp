/*
 * Turns one of the server's records into a boy's data, with his three gift amounts added up into
 * one bonus.
 */
#include "home/club/ClubBoyfriendData.h"

#include "core/text/Utilities.h"

namespace velmora {

ClubBoyfriendData ClubBoyfriendData::Parse(const Json& data) {
    // The sum is kept in 64 bits and clamped at the end, so large amounts cannot overflow it; 10,
    // 20 and 30 give 60.
    int64_t bonus = 0;
    for (const char* key : {"gift_amount_1", "gift_amount_2", "gift_amount_3"}) bonus += data.TryGetInt(key);
    return {
        .boyId = data.TryGetString("id"),
        .name = data.TryGetString("name"),
        .imageUrl = data.TryGetString("image"),
        .bonusType = data.TryGetString("bonus_type"),
        .bonusAmount = Utilities::ClampToInt(bonus),
        .progress = data.TryGetInt("progress"),
        .rewards = BoyfriendRewardData::Parse(data["rewards"]),
    };
}

} // namespace velmora

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "guilds/records/GuildEnums.h"

namespace velmora {

/// One member of a club, as its member list gives her.
struct MemberData {
    std::string ladyId;
    std::string name;
    int level = 0;
    /// Written back as "yyyy-MM-dd HH:mm:ss".
    std::string joined;
    int64_t lastLogin = 0;
    MemberRole role = MemberRole::None;
    bool isOnline = false;
    /// Among the attackers of the club's running attack.
    bool isParticipating = false;
    int donatedDollars = 0;
    int donatedEmeralds = 0;
    int donatedCredits = 0;
    std::string imageUrl;
    /// Her photos in the club's photo book, which the photo book fills in its own records.
    int photosAdded = 0;

    static MemberData Parse(const Json& record);
    static MemberData Guest();
};

using MemberList = std::vector<MemberData>;

} // namespace velmora

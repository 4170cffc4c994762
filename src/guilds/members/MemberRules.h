#pragma once

#include <string>
#include <vector>

#include "guilds/records/MemberData.h"

namespace velmora {

/// Which entries a member's options menu offers.
struct MemberOptions {
    bool info = false;
    bool profile = false;
    bool changeRole = false;
    bool kick = false;
    bool leave = false;
    bool remove = false;

    /// For a row of the list, by the viewer's own role and the size of the club; nullopt for a role that changes none.
    static std::optional<MemberOptions> For(bool isOwnRow, MemberRole viewerRole, size_t memberCount);
};

/// The list's order: by role, the president first, then by level from the highest; equals keep their order.
std::vector<MemberData> OrderMembers(std::vector<MemberData> members);

/// The members whose names begin with the text, in any case, in the club's order.
std::vector<MemberData> FilterMembers(const std::vector<MemberData>& members, std::string_view text);

/// "now", "5 minutes ago", "3 hours ago" or "2 days ago", from her last time online.
std::string LastSeenText(bool isOnline, int64_t lastLogin, int64_t now);

} // namespace velmora

/*
 * Works out what the members list offers, how it is ordered, whom a search finds and how long ago
 * a member was online. The functions keep no state between calls and touch no screen. Lists come
 * back as new vectors, so a caller can show a sorted or filtered copy while the club's own record
 * stays as it was.
 */
#include "guilds/members/MemberRules.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/text/Translation.h"

namespace velmora {

std::optional<MemberOptions> MemberOptions::For(bool isOwnRow, MemberRole viewerRole, size_t memberCount) {
    // Her own row is settled before any role is looked at: in a club of 5 she may leave, in a club
    // of 1 she may delete it instead. Entries not named stay false.
    if (isOwnRow) return MemberOptions{.info = true, .leave = memberCount > 1, .remove = memberCount == 1};
    switch (viewerRole) {
        case MemberRole::President:
            return MemberOptions{.info = true, .profile = true, .changeRole = true, .kick = true};
        case MemberRole::VicePresident:
        case MemberRole::Member: return MemberOptions{.info = true, .profile = true};
        case MemberRole::Guest: return MemberOptions{.profile = true};
        case MemberRole::None: break;
    }
    return std::nullopt;
}

std::vector<MemberData> OrderMembers(std::vector<MemberData> members) {
    std::ranges::stable_sort(members, [](const MemberData& a, const MemberData& b) {
        if (a.role != b.role) return a.role < b.role;
        return a.level > b.level;
    });
    return members;
}

std::vector<MemberData> FilterMembers(const std::vector<MemberData>& members, std::string_view text) {
    const std::string wanted = ToLower(text);
    std::vector<MemberData> found;
    for (const MemberData& member : members) {
        // An empty text is a prefix of every name, so clearing the search gives back the whole
        // list.
        if (ToLower(member.name).starts_with(wanted)) found.push_back(member);
    }
    return found;
}

std::string LastSeenText(bool isOnline, int64_t lastLogin, int64_t now) {
    if (isOnline) return Translate("guild_member_info_now");
    // A last login later than now counts as 0 seconds, not as a negative age. The divisions drop
    // the remainder: 90000 seconds give 1 day, 7300 give 2 hours and 59 give "now".
    const int64_t seconds = std::max<int64_t>(0, now - lastLogin);
    if (seconds >= 86400) return Translate("guild_member_info_days_ago", seconds / 86400);
    if (seconds >= 3600) return Translate("guild_member_info_hours_ago", seconds / 3600);
    if (seconds < 60) return Translate("guild_member_info_now");
    return Translate("guild_member_info_minutes_ago", seconds / 60);
}

} // namespace velmora

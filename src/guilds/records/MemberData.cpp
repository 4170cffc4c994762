/*
 * Builds a club member from a member list record, or a placeholder that carries only the guest
 * role.
 */
#include "guilds/records/MemberData.h"

#include "base/Dates.h"
#include "core/state/AnswerReads.h"

namespace velmora {

// Leaves isParticipating and photosAdded at their defaults, since this record is not read for
// them.
MemberData MemberData::Parse(const Json& record) {
    MemberData member;
    member.ladyId = record.TryGetString("lady_id");
    member.name = PlayerText(record["lady_name"]);
    member.level = record.TryGetInt("level");
    const std::string joined = record.TryGetString("joined");
    const std::optional<DateTime> date = ParseDateTime(joined);
    // A date that can be parsed is rewritten in one fixed format; otherwise the server's text is
    // kept as it came.
    member.joined = date ? FormatDateTime(*date, "%F %T") : joined;
    member.lastLogin = record.TryGetLong("lastlogin");
    member.role = ParseRole(record.TryGetInt("role"));
    // Only the text "1" counts as online.
    member.isOnline = record.TryGetString("online") == "1";
    member.donatedDollars = record.TryGetInt("donated_dollars");
    member.donatedEmeralds = record.TryGetInt("donated_emeralds");
    member.donatedCredits = record.TryGetInt("donated_credits");
    ReadIfPresent(record, "avatar", member.imageUrl);
    return member;
}

MemberData MemberData::Guest() {
    MemberData guest;
    guest.role = MemberRole::Guest;
    return guest;
}

} // namespace velmora

/*
 * Decides whether a club may open its album and turns an album record into a fresh PhotoBookData.
 * Parse reads the time left first because the finished flag depends on it, then sums the members'
 * photos, and last reads either the rewards or the lady's rest.
 */
#include "guilds/photobook/PhotoBookRules.h"

#include "core/state/AnswerReads.h"

namespace velmora {

bool PhotoBookRules::IsOpenFor(int clubLevel, int presidentLevel) {
    return clubLevel >= MinimumPhotobookGuildLevel && presidentLevel >= MinimumPhotobookPresidentLevel;
}

namespace {

// Accepts a role as a name or as a number: "VicePresident" and "2" both give VicePresident, while
// "7" gives None.
MemberRole RoleOf(const Json& role) {
    const std::string text = role.Text();
    for (MemberRole each : {MemberRole::President, MemberRole::VicePresident, MemberRole::Member, MemberRole::Guest})
        if (RoleName(each) == text) return each;
    return ParseRole(std::atoi(text.c_str()));
}

} // namespace

PhotoBookData PhotoBookRules::Parse(const Json& data, bool isMyLady, int myCooldownLeft) {
    PhotoBookData book;
    book.maxPhotos = MaxPhotosCount;
    if (!data.IsObject()) return book;
    book.eventTimeLeft = data.TryGetInt("time_until_active");
    // When both keys are present, this one wins.
    if (data.Has("show_cooldown_time_left")) book.eventTimeLeft = data.TryGetInt("show_cooldown_time_left");
    // With no time left, a finished flag is ignored, and the rest is read instead of the rewards.
    book.isFinished = data.TryGetBool("finished") && book.eventTimeLeft > 0;
    for (const auto& [key, entry] : data["member_list"].Members()) {
        const int count = static_cast<int>(entry["positions"].Size());
        // Members without photos stay off the participants list.
        if (count == 0) continue;
        MemberData member;
        member.photosAdded = count;
        member.name = PlayerText(entry["lady_name"]);
        member.ladyId = entry["lady_id"].Text();
        member.level = entry.TryGetInt("lady_level");
        member.isOnline = entry["online"].Text() == "1";
        member.role = RoleOf(entry["role"]);
        member.imageUrl = entry["avatar"].Text();
        book.participants.push_back(member);
        book.currentNumberOfPhotos += count;
    }
    if (book.isFinished) {
        book.dollarsRewardAmount = data["rewards"].TryGetInt("dollars");
        book.emeraldRewardAmount = data["rewards"].TryGetInt("emeralds");
    } else {
        book.ladyCooldownTimeLeft = isMyLady ? data.TryGetInt("lady_cooldown_time_left") : myCooldownLeft;
    }
    return book;
}

} // namespace velmora

/*
 * Reads the player's own data out of a profile answer and takes it over into the shared state in
 * two steps. Read only collects, so an answer that throws halfway changes nothing; AdoptOwnProfile
 * then writes it all. Most fields are optional, and one that the answer leaves out keeps its old
 * value. BoyfriendWishFor reads the state written here, so it belongs after the adoption.
 */
#include "home/screen/OwnProfile.h"

#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"

namespace velmora {
namespace {

void AdoptGuild(const ProfileData& profile) {
    // Compares with the club id held so far, so it has to come before the assignment below, after
    // which the two would be equal every time. A profile with a different club changes the id
    // alone.
    if (profile.hasGuild && profile.guildId == PlayerData.guildId) {
        PlayerData.UpdateGuildLogoData(profile.guildLogoBig.ToString(), profile.guildLogoSmall.ToString(),
                                       profile.guildLogoSmall.left, profile.guildLogoSmall.top);
    }
    PlayerData.guildId = profile.guildId;
}

// Tells a missing key from a false one: missing gives no value, and the adoption then leaves the
// old flag standing.
std::optional<bool> FlagOf(const Json& answer, std::string_view key) {
    return answer.Has(key) ? std::optional(answer[key].AsBool()) : std::nullopt;
}

void AdoptCompanions(const OwnProfile& own) {
    PlayerData.hasPet = own.hasPet.value_or(PlayerData.hasPet);
    PlayerData.petHasWardrobeAccess = own.petHasWardrobeAccess.value_or(PlayerData.petHasWardrobeAccess);
    PlayerData.hasBoyfriend = own.hasBoyfriend.value_or(PlayerData.hasBoyfriend);
    if (own.engagementStatus) {
        PlayerData.engagementStatus = *own.engagementStatus;
        // Any status from IsEngaged upwards in the enum's order counts as engaged.
        PlayerData.isEngaged = PlayerData.engagementStatus >= EngagementStatus::IsEngaged;
        // Needs hasBoyfriend and isEngaged as just adopted above, so the order of these lines
        // matters.
        PlayerData.boyfriendWardrobeAccess = PlayerData.hasBoyfriend && PlayerData.isEngaged;
        PlayerData.boyfriendBeautySalonAccess = PlayerData.boyfriendWardrobeAccess;
    }
    // A count of 0 takes the garage away, while a missing count leaves the access as it was.
    if (own.carsCount) PlayerData.haveGarageAccess = *own.carsCount > 0;
}

} // namespace

OwnProfile OwnProfile::Read(const ProfileData& profile, const Json& answer) {
    OwnProfile own;
    if (profile.ladyId == std::to_string(PlayerData.lady_id)) {
        for (const auto& [name, total] : profile.popularityStats.Members())
            own.statTotals[PopularityStat::StringToType(name)] = total.AsInt();
    }
    own.hasPet = FlagOf(answer, "pet");
    own.petHasWardrobeAccess = FlagOf(answer, "pet_wardrobe_access");
    own.hasBoyfriend = FlagOf(answer, "boyfriend");
    if (answer.Has("boyfriend_status"))
        own.engagementStatus = static_cast<EngagementStatus>(answer["boyfriend_status"].AsInt());
    if (answer.Has("cars_count")) own.carsCount = answer["cars_count"].AsInt();
    // The ban's type is the member's name, a text, and is turned into the number that the map is
    // keyed by.
    for (const auto& [type, ban] : answer["ban"].Members())
        own.bans[Json(type).AsInt()] = {.endTime = ban["until"].Text(), .reason = ban["reason"].Text()};
    if (answer.Has("server_time")) own.serverTime = answer["server_time"].AsLong();
    return own;
}

void AdoptOwnProfile(const ProfileData& profile, const OwnProfile& own) {
    StaticData.selectedProfilePlayerId = profile.playerId;
    StaticData.selectedProfileLadyId = profile.ladyId;
    AdoptGuild(profile);
    // Only the totals named in the answer are written; other stats, and the other fields of these,
    // stay.
    for (const auto& [type, total] : own.statTotals) PlayerData.stats[type].total = total;
    AdoptCompanions(own);
    // Replaced whole, unlike the flags: a ban that the answer does not list is gone.
    PlayerData.isBanned = own.bans;
    if (own.serverTime) ServerTime::SetTime(*own.serverTime);
}

BoyfriendWish BoyfriendWishFor(int action) {
    constexpr int kKiss = 1;
    constexpr int kCall = 2;
    if (!PlayerData.hasBoyfriend) return BoyfriendWish::None;
    // Action 1 gives Bag in the "ar" version and Kiss elsewhere. Action 2 gives Phone, but None
    // once she is engaged.
    if (action == kKiss) return ServerData.version == "ar" ? BoyfriendWish::Bag : BoyfriendWish::Kiss;
    return action == kCall && !PlayerData.isEngaged ? BoyfriendWish::Phone : BoyfriendWish::None;
}

} // namespace velmora

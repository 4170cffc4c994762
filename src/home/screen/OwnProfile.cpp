#include "home/screen/OwnProfile.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"

namespace velmora {
namespace {

void AdoptGuild(const ProfileData& profile) {
    if (profile.hasGuild && profile.guildId == PlayerData.guildId) {
        PlayerData.UpdateGuildLogoData(profile.guildLogoBig.ToString(), profile.guildLogoSmall.ToString(),
                                       profile.guildLogoSmall.left, profile.guildLogoSmall.top);
    }
    PlayerData.guildId = profile.guildId;
}

void AdoptStats(const ProfileData& profile) {
    if (profile.ladyId != std::to_string(PlayerData.lady_id)) return;
    for (const auto& [name, total] : profile.popularityStats.Members())
        PlayerData.stats[PopularityStat::StringToType(name)].total = total.AsInt();
}

void AdoptCompanions(const Json& answer) {
    ReadIfPresent(answer, "pet", PlayerData.hasPet);
    ReadIfPresent(answer, "pet_wardrobe_access", PlayerData.petHasWardrobeAccess);
    ReadIfPresent(answer, "boyfriend", PlayerData.hasBoyfriend);
    if (answer.Has("boyfriend_status")) {
        PlayerData.engagementStatus = static_cast<EngagementStatus>(answer["boyfriend_status"].AsInt());
        PlayerData.isEngaged = PlayerData.engagementStatus >= EngagementStatus::IsEngaged;
        PlayerData.boyfriendWardrobeAccess = PlayerData.hasBoyfriend && PlayerData.isEngaged;
        PlayerData.boyfriendBeautySalonAccess = PlayerData.boyfriendWardrobeAccess;
    }
    if (answer.Has("cars_count")) PlayerData.haveGarageAccess = answer["cars_count"].AsInt() > 0;
}

void AdoptBans(const Json& bans) {
    PlayerData.isBanned.clear();
    for (const auto& [type, ban] : bans.Members())
        PlayerData.isBanned[Json(type).AsInt()] = {.endTime = ban["until"].Text(), .reason = ban["reason"].Text()};
}

} // namespace

void AdoptOwnProfile(const ProfileData& profile, const Json& answer) {
    StaticData.selectedProfilePlayerId = profile.playerId;
    StaticData.selectedProfileLadyId = profile.ladyId;
    AdoptGuild(profile);
    AdoptStats(profile);
    AdoptCompanions(answer);
    AdoptBans(answer["ban"]);
    if (answer.Has("server_time")) ServerTime::SetTime(answer["server_time"].AsLong());
}

BoyfriendWish BoyfriendWishFor(int action) {
    constexpr int kKiss = 1;
    constexpr int kCall = 2;
    if (!PlayerData.hasBoyfriend) return BoyfriendWish::None;
    if (action == kKiss) return ServerData.version == "ar" ? BoyfriendWish::Bag : BoyfriendWish::Kiss;
    return action == kCall && !PlayerData.isEngaged ? BoyfriendWish::Phone : BoyfriendWish::None;
}

} // namespace velmora

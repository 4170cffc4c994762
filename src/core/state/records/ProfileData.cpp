/*
 * Builds a lady's profile from one server answer. IsProfile tells whether the answer names a
 * player, and Parse does not check this itself. Parse reads the plain fields and hands companions,
 * club, leagues and podiums to helpers that each fill their own fields, so their order among
 * themselves is free.
 */
#include "core/state/records/ProfileData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

// The text "False" can stand in place of a player's id, so having a value is not enough.
bool ProfileData::IsProfile(const Json& answer) {
    return answer["player_id"].HasValue() && answer["player_id"].Text() != "False";
}

ProfileData ProfileData::Parse(const Json& answer) {
    ProfileData profile;
    profile.playerId = answer["player_id"].Text();
    profile.ladyId = answer["lady_id"].Text();
    profile.ladyName = answer["lady_name"].Text();
    // When the key is missing, the default "0" stays.
    ReadIfPresent(answer, "lady_experience", profile.ladyExperience);
    profile.ladyLevel = answer.TryGetInt("lady_level");
    profile.ladyImageUrl = answer["lady_image_url"].Text();
    ReadIfPresent(answer, "profile_avatar", profile.avatarUrl);
    profile.registerDate = answer.TryGetDateTime("register_date");

    profile.ParseCompanions(answer);
    profile.ParseGuild(answer);
    profile.ParseLeagues(answer);
    profile.ParsePodiums(answer);

    // The popularity object is kept twice: as raw JSON, and just below as six numbers.
    profile.popularityStats = answer["popularity"];
    profile.popularityStatsValues = PopularityStats::Parse(answer["popularity"]);
    // Each average is named after its stat: "style_basic_average".
    profile.basePopularityStats = PopularityStats::Parse(answer["base_average_popularity"], "_basic_average");

    if (answer["profile_info_as_text"].HasValue()) profile.ladyInfo = PlayerText(answer["profile_info_as_text"]);
    profile.crownUrl = answer["tiara_image"].Text();
    // One code drives both flags, so a lady is never followed and ignored at once; a code other
    // than "0" and "2" leaves both false.
    const std::string connection = answer["player_connection"].Text();
    profile.isFollowed = connection == "0";
    profile.isIgnored = connection == "2";
    ReadIfPresent(answer, "can_be_invited_to_party", profile.canBeInvitedToParty);
    // Relies on the player's id having been read above; for her own profile the achievements keep
    // their default value.
    if (profile.playerId != PlayerData.playerId) profile.achievements = answer["achievements"];
    return profile;
}

void ProfileData::ParseCompanions(const Json& answer) {
    hasBoyfriend = answer.TryGetBool("boyfriend");
    if (hasBoyfriend) boyfriendName = PlayerText(answer["boyfriend_name"]);
    // Without a status the default CantEngage stays. The number is cast unchecked, so it may be
    // one that the enum does not name.
    if (answer.Has("boyfriend_status")) {
        engagementStatus = static_cast<EngagementStatus>(answer.TryGetInt("boyfriend_status"));
    }
    boyImageUrl = answer["boyfriend_image_url"].Text();
    hasPet = answer.TryGetBool("pet");
    // Layers are appended in the answer's order, so this expects a fresh profile; a second call
    // would double them.
    for (const Json& layer : answer["pet_images"].Items()) petImages.push_back(layer.Text());
    hasCars = answer.TryGetInt("cars_count") > 0;
}

void ProfileData::ParseGuild(const Json& answer) {
    // A lady without a club has `false` in place of its id.
    hasGuild = answer["guild_id"].HasValue() && !answer["guild_id"].IsBool();
    // Without a club the remaining fields keep their defaults: empty texts, zero numbers and empty
    // logo parts.
    if (!hasGuild) return;

    guildId = answer["guild_id"].Text();
    guildName = PlayerText(answer["guild_name"]);
    guildLevel = answer.TryGetInt("guild_level");
    guildPrestige = answer.TryGetInt("guild_prestige");
    const GuildLogo logo = GuildLogo::Parse(answer["guild_logo"]);
    guildLogoBig = logo.big;
    guildLogoSmall = logo.small;
}

// Arena and pageant ids go through the same lookup because their ranges do not overlap: arena id 5
// gives 4, Platinum, and pageant id 14 gives 3, Gold.
void ProfileData::ParseLeagues(const Json& answer) {
    arenaRankingId = answer.TryGetInt("arena_division_id");
    arenaRankingType = GetLeagueTypeById(arenaRankingId);
    arenaRankingName = answer["arena_division_name"].Text();
    arenaDuelsTotal = answer.TryGetInt("arena_duels_total");
    arenaDuelsWon = answer.TryGetInt("arena_duels_won");
    arenaRank = answer.TryGetInt("arena_rank");
    beautyPageantRankingId = answer.TryGetInt("beauty_pageant_division_id");
    beautyPageantRankingType = GetLeagueTypeById(beautyPageantRankingId);
    beautyPageantRankingName = answer["beauty_pageant_division_name"].Text();
    beautyPageantTotal = answer.TryGetInt("beauty_pageant_duels");
    beautyPageantWon = answer.TryGetInt("beauty_pageant_duels_won");
    beautyPageantRank = answer.TryGetInt("beauty_pageant_rank");
}

void ProfileData::ParsePodiums(const Json& answer) {
    const Json& podiums = answer["podiums"];
    weeklyRanking = podiums["weekly"];
    monthlyRanking = podiums["monthly"];
    apartmentRanking = podiums["apartment"];
    availableVotings = podiums["can_vote"];
    // This one lies in the answer itself under "podium", not inside "podiums" like the four above.
    podiumMonthlyRanking = answer["podium"];
}

} // namespace velmora

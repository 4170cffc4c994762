/*
 * Builds the record of one lady in a duel from either of two sources: the signed-in player's
 * state, or server answers in several shapes. The nested shape has separate parts for lady, info
 * and guild, each of which may be missing; the flat one is read together with a popularity object.
 * Data also flows back: a guild logo read for the player's own lady is written to `PlayerData`, so
 * parsing can change shared state.
 */
#include "core/state/records/DuelLadyData.h"

#include "core/state/PlayerData.h"
#include "core/state/records/PopularityStat.h"

namespace velmora {
namespace {

// A stat that the player's data does not hold counts as 0. The lookup uses `find` because
// `operator[]` would insert an entry into the shared map.
int TotalOf(PopularityStat::Type type) {
    const auto stat = PlayerData.stats.find(type);
    return stat == PlayerData.stats.end() ? 0 : stat->second.total;
}

} // namespace

void DuelLadyData::SetToCurrentLady() {
    using enum PopularityStat::Type;
    // The player's state holds nothing about boosters, so the flag is put down rather than left
    // from an earlier use of the record.
    haveBoosters = false;
    ladyId = std::to_string(PlayerData.lady_id);
    playerId = PlayerData.playerId;
    ladyName = PlayerData.lady_name;
    ladyLevel = PlayerData.level;
    ladyImageUrl = PlayerData.lady_image_url;
    ladyAvatarUrl = PlayerData.avatarUrl;
    style = TotalOf(Style);
    creativity = TotalOf(Creativity);
    devotion = TotalOf(Devotion);
    beauty = TotalOf(Beauty);
    generosity = TotalOf(Generosity);
    loyalty = TotalOf(Loyalty);
    guildName = PlayerData.guildName;
    // The player's state keeps the logo as text, with a position for the small part only, so the
    // background is built without one.
    guildBackground = GuildLogoData::FromText(PlayerData.guildBigLogo);
    guildForeground = GuildLogoData::FromText(PlayerData.guildSmallLogo, PlayerData.smallGuildLogoLeftPos,
                                              PlayerData.smallGuildLogoTopPos);
    isInGuild = PlayerData.isInGuild;
}

void DuelLadyData::TryParseLadyData(const Json& ladyData, DuelLadyData& result) {
    // Returns before anything is touched, so a missing or null entry leaves the record as the
    // caller passed it.
    if (ladyData.IsAbsent() || ladyData.IsNull()) return;
    // Each part is read only if it is an object; otherwise its fields keep their earlier values.
    if (const Json& lady = ladyData["lady"]; lady.IsObject()) {
        result.ladyId = lady["id"].Text();
        result.playerId = lady["player_id"].Text();
        result.ladyName = lady["name"].Text();
        result.ladyLevel = lady.TryGetInt("level");
    }
    if (const Json& info = ladyData["info"]; info.IsObject()) result.ladyAvatarUrl = info["avatar"].Text();

    // The guild is cleared before it is looked for, unlike the lady's fields, so a record that is
    // filled again does not keep a guild she has left. An empty object counts as no guild.
    result.guildName.clear();
    result.isInGuild = false;
    const Json& guild = ladyData["guild"];
    if (!guild.IsObject() || guild.Size() == 0) return;
    result.isInGuild = true;
    result.guildName = guild["name"].Text();
    // Compares with the id read above, so the lady part has to come first. If that part was
    // missing, the id already in the record decides.
    if (guild["logo"].IsObject()) result.ParseLogo(guild["logo"], std::to_string(PlayerData.lady_id) == result.ladyId);
}

std::optional<DuelLadyData> DuelLadyData::TryParseLadyData(const Json& ladiesData, std::string_view ladyDataKey) {
    const Json& entry = ladiesData[ladyDataKey];
    // Only an entry that is no object gives `nullopt`; one without images or data still gives a
    // record, with those fields at their defaults.
    if (!entry.IsObject()) return std::nullopt;

    DuelLadyData record;
    const Json& images = entry["lady_image"]["images"];
    if (entry["lady_image"].IsObject() && images.IsList()) {
        // Two or more images go to the list `ladyImageUrls`, a single one to `ladyImageUrl`. Only
        // one of the two is filled, so a reader has to look at both.
        if (images.Size() > 1) {
            for (const Json& url : images.Items()) record.ladyImageUrls.push_back(url.Text());
        } else if (images.Size() == 1) {
            record.ladyImageUrl = images.Items().front().Text();
        }
    }
    if (entry["data"].IsObject()) TryParseLadyData(entry["data"], record);
    return record;
}

DuelLadyData DuelLadyData::Parse(const Json& data, const Json& popularity) {
    // The two reads fill separate fields, so their order does not matter.
    DuelLadyData record;
    record.ParseLadyData(data);
    record.ParsePopularityData(popularity);
    return record;
}

void DuelLadyData::ParseLogo(const Json& data, bool myLady) {
    const GuildLogo logo = GuildLogo::Parse(data);
    guildBackground = logo.big;
    guildForeground = logo.small;
    // Passes the logo on as text, the form in which `SetToCurrentLady` reads it back. An empty
    // name leaves the player's stored part alone.
    if (myLady) {
        PlayerData.UpdateGuildLogoData(guildBackground.ToString(), guildForeground.ToString(), guildForeground.left,
                                       guildForeground.top);
    }
}

void DuelLadyData::ParseLadyData(const Json& data) {
    haveBoosters = data["boosters"].Text() != "0";
    ladyId = data["lady_id"].Text();
    playerId = data["player_id"].Text();
    ladyName = data["name"].Text();
    // A lady sent without a level is given the player's own.
    ladyLevel = data.TryGetInt("level", PlayerData.level);
    ladyImageUrl = data["lady_image_url"].Text();
}

void DuelLadyData::ParsePopularityData(const Json& popularity) {
    style = popularity.TryGetInt("style");
    creativity = popularity.TryGetInt("creativity");
    devotion = popularity.TryGetInt("devotion");
    beauty = popularity.TryGetInt("beauty");
    generosity = popularity.TryGetInt("generosity");
    loyalty = popularity.TryGetInt("loyalty");
}

} // namespace velmora

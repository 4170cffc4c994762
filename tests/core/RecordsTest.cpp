/*
 * Checks how server JSON becomes the records shared across the game: league and gift kinds,
 * parties, profiles, duel ladies and popularity flags. The answers mix numbers, numeric texts,
 * nulls and missing fields on purpose, because the parsers have to accept all of these. Some
 * records also read or write the global PlayerData, so the order of steps matters in the duel
 * test, where one lady's parsing prepares what a later record reads.
 */
#include "core/state/PlayerData.h"
#include "core/state/records/DuelLadyData.h"
#include "core/state/records/LeagueType.h"
#include "core/state/records/PartyData.h"
#include "core/state/records/PartyGiftType.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/state/records/ProfileData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using Records = CoreTest;

Json Parse(std::string_view json) {
    return Json::Parse(json);
}

TEST_F(Records, LeagueIdsComeInTwoSeriesAndAnyOtherIsANewbie) {
    using enum LeagueType;
    // Ids 2 to 10 and 12 to 20 name the same leagues ten apart, so 2 and 12 are both Bronze and 10
    // and 20 both Diamond. 1 and 11 are Newbie, and so is a number outside the two series.
    const std::pair<int, LeagueType> cases[] = {{2, Bronze},   {10, Diamond}, {11, Newbie}, {12, Bronze}, {20, Diamond},
                                                {6, Amethyst}, {1, Newbie},   {21, Newbie}, {0, Newbie},  {-3, Newbie}};
    for (const auto& [id, type] : cases) EXPECT_EQ(GetLeagueTypeById(id), type) << id;
    EXPECT_EQ(LeagueColor(Ruby), Color::FromBytes(241, 83, 95));
}

TEST_F(Records, AGiftKindIsReadByNameOrNumberAndAnythingElseIsNone) {
    // Names match whatever their case, and a number counts whether it is quoted or bare. 7 is the
    // last kind, so 8 and -1 give None, as do an unknown name and null.
    const std::pair<const char*, PartyGiftType> cases[] = {
        {R"("Pets")", PartyGiftType::Pets},   {R"("boyappearance")", PartyGiftType::BoyAppearance},
        {R"("3")", PartyGiftType::Apartment}, {"7", PartyGiftType::BoyAppearance},
        {"8", PartyGiftType::None},           {"-1", PartyGiftType::None},
        {R"("Sofa")", PartyGiftType::None},   {"null", PartyGiftType::None},
    };
    for (const auto& [json, type] : cases) EXPECT_EQ(ParsePartyGiftType(Parse(json)), type) << json;
}

TEST_F(Records, APartyOfTheEventsPopupKeepsWhatTheServerSentAndCountsDownOnTheRealClock) {
    // The fraction shows how the end is worked out: 100.7 counts as 100, so 90 seconds left make
    // the end 190.
    clock.Advance(100.7);
    PartyData party = PartyData::ParseLadyPartyData(Parse(R"({
        "id": 31, "lady_id": "7", "lady_name": "Colette", "fiance_name": "Jean &amp; Luc", "name": "Our day",
        "role": "1", "avatar": "img/a.png", "time_left": "90", "start_date": "2026-05-01 18:30:00",
        "status": "7", "type": "3", "votes": 12, "guests_count": {"all": "5", "online": "2"}})"));
    EXPECT_EQ(party.partyId, "31");
    EXPECT_EQ(party.fianceName, "Jean & Luc");
    EXPECT_EQ(party.roleInParty, PartyData::RoleInParty::Host);
    // The status is compared by its number, to show that it is stored just as it was sent.
    EXPECT_EQ(static_cast<int>(party.partyStatus), 7);
    EXPECT_EQ(party.partyType, PartyData::PartyType::Wedding);
    EXPECT_EQ(party.partyCategory, PartyData::PartyCategory::LadyParty);
    EXPECT_EQ(party.guestsCount, 5);
    EXPECT_EQ(party.hostLadyAvatarUrl, "img/a.png");
    // The single avatar field fills only the avatar's address and does not stand in for the full
    // picture.
    EXPECT_TRUE(party.hostLadyImgUrl.empty());
    EXPECT_EQ(party.fromDate, ParseDateTime("2026-05-01 18:30:00"));
    EXPECT_EQ(party.partyTimeLeft, 90);
    EXPECT_EQ(party.partyEndTime, 190);

    clock.Advance(30);
    // The rest is worked out anew from the end time: at 130 it is 190 - 130 = 60. At 230 it would
    // be negative and is held at 0.
    EXPECT_EQ(party.UpdateTimeLeft(), 60);
    clock.Advance(100);
    EXPECT_EQ(party.UpdateTimeLeft(), 0);
}

TEST_F(Records, APartyDateMustStandInItsListsFormOrItSortsFirst) {
    const Json minutes = Parse(R"("2024-05-01 18:30")");
    // The text is a valid date with minutes, but this list expects seconds as well, so it is
    // refused.
    EXPECT_EQ(PartyData::ReadDate(minutes, PartyData::kDateAndTime), PartyData::minDate);
    EXPECT_EQ(PartyData::ReadDate(minutes, PartyData::kDateAndMinutes), ParseDateTime("2024-05-01 18:30"));
    EXPECT_EQ(PartyData::ReadDate(Parse(R"("2024-05-01")"), PartyData::kDate), ParseDateTime("2024-05-01"));
    // Month and day need both digits. The next case has the right shape but names no real day, and
    // it too gives minDate.
    EXPECT_EQ(PartyData::ReadDate(Parse(R"("2024-5-1")"), PartyData::kDate), PartyData::minDate);
    EXPECT_EQ(PartyData::ReadDate(Parse(R"("2024-13-45")"), PartyData::kDate), PartyData::minDate);
    // The fallback must lie before any real party date, or an unreadable date would not sort
    // first.
    EXPECT_LT(PartyData::minDate, ParseDateTime("1970-01-01"));

    const PartyData bare = PartyData::ParseLadyPartyData(Parse(R"({"id": "1", "start_date": "soon"})"));
    EXPECT_EQ(bare.fromDate, PartyData::minDate);
    EXPECT_EQ(bare.guestsCount, 0);
    // A party without time_left has no end at all; its end time stays 0 and is not set to the
    // present moment.
    EXPECT_EQ(bare.partyEndTime, 0);
}

TEST_F(Records, AProfileReadsHerLeaguesClubAndTiesToThePlayer) {
    // The first profile below belongs to another player, 9, and the second to this one.
    PlayerData.playerId = "1";
    const ProfileData profile = ProfileData::Parse(Parse(R"({
        "player_id": "9", "lady_id": "19", "lady_name": "<b>Zoé</b>", "lady_level": "12",
        "lady_image_url": "img/lady.png", "register_date": "2025-02-03 10:00:00",
        "boyfriend": true, "boyfriend_name": "Hugo &amp; co", "boyfriend_status": "2", "pet": false, "cars_count": "2",
        "guild_id": "4", "guild_name": "Les &amp; Roses", "guild_level": "3", "guild_prestige": "120",
        "guild_logo": {"1": {"name": "bg", "num": "2", "color": "5", "top": 9},
                       "2": {"name": "em", "num": "7", "color": "1", "top": "4.5", "left": "6"}},
        "arena_division_id": "14", "arena_duels_won": "30", "beauty_pageant_division_id": "5",
        "popularity": {"style": 10, "loyalty": "3"}, "base_average_popularity": {"style_basic_average": 8, "beauty": 5},
        "profile_info_as_text": null, "player_connection": "2", "can_be_invited_to_party": true,
        "podiums": {"weekly": {"rank": 1}}, "achievements": {"a": 1}})"));
    // Her own name keeps its markup, while the names of her boyfriend and club are decoded.
    EXPECT_EQ(profile.ladyName, "<b>Zoé</b>");
    // The experience was not sent, so the text falls back to "0" and is not left empty.
    EXPECT_EQ(profile.ladyExperience, "0");
    EXPECT_EQ(profile.ladyLevel, 12);
    EXPECT_EQ(profile.registerDate, ParseDateTime("2025-02-03 10:00:00"));
    EXPECT_EQ(profile.boyfriendName, "Hugo & co");
    EXPECT_EQ(profile.engagementStatus, EngagementStatus::IsEngaged);
    EXPECT_TRUE(profile.hasCars);
    EXPECT_EQ(profile.guildName, "Les & Roses");
    EXPECT_EQ(profile.guildPrestige, 120);
    EXPECT_EQ(profile.guildLogoBig.ToString(), "bg-2-5");
    // The large logo's offset is ignored although the answer gives 9; only the small one is placed
    // by its own offsets, as the next checks show.
    EXPECT_EQ(profile.guildLogoBig.top, 0);
    EXPECT_EQ(profile.guildLogoSmall.ToString(), "em-7-1");
    EXPECT_FLOAT_EQ(profile.guildLogoSmall.top, 4.5f);
    // Division 14 is from the second series of league ids, and 5 below from the first.
    EXPECT_EQ(profile.arenaRankingType, LeagueType::Gold);
    EXPECT_EQ(profile.beautyPageantRankingType, LeagueType::Platinum);
    EXPECT_EQ(profile.popularityStatsValues, (PopularityStats{.style = 10, .loyalty = 3}));
    // Averages are read from names ending in "_basic_average", so the plain "beauty" beside them
    // is not picked up.
    EXPECT_EQ(profile.basePopularityStats, (PopularityStats{.style = 8})) << "averages are named after their stats";
    EXPECT_TRUE(profile.ladyInfo.empty());
    // player_connection holds a single state, and 2 means ignored, so she cannot be followed at
    // the same time.
    EXPECT_TRUE(profile.isIgnored);
    EXPECT_FALSE(profile.isFollowed);
    EXPECT_TRUE(profile.canBeInvitedToParty);
    EXPECT_EQ(profile.weeklyRanking.TryGetInt("rank"), 1);
    EXPECT_EQ(profile.achievements.TryGetInt("a"), 1);

    const ProfileData clubless = ProfileData::Parse(Parse(R"({"player_id": "1", "guild_id": false,
        "achievements": {"a": 1}})"));
    EXPECT_FALSE(clubless.hasGuild);
    EXPECT_EQ(clubless.avatarUrl, NavigationState::defaultAvatar);
    // The achievements were sent, but under the player's own id, and are not kept in the record.
    EXPECT_TRUE(clubless.achievements.IsAbsent());
}

TEST_F(Records, ADuelLadyComesWrappedFlatOrAsThePlayerAndHerOwnLogoFollowsTheServer) {
    PlayerData.lady_id = 5;
    PlayerData.level = 8;
    // The first lady has the player's lady id and the second has an empty club. The third is a
    // text where an object belongs.
    const Json ladies = Parse(R"({"lady_one": {"lady_image": {"images": ["img/1.png"]},
        "data": {"lady": {"id": "5", "player_id": "2", "name": "Me", "level": 8}, "info": {"avatar": "img/av.png"},
                 "guild": {"name": "Roses", "logo": {"1": {"name": "bg", "num": "1", "color": "2"},
                                                     "2": {"name": "em", "num": "3", "color": "4", "left": 6}}}}},
        "lady_two": {"lady_image": {"images": ["img/a.png", "img/b.png"]}, "data": {"guild": {}}},
        "lady_three": "gone"})");
    const auto mine = DuelLadyData::TryParseLadyData(ladies, "lady_one");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->ladyImageUrl, "img/1.png");
    EXPECT_EQ(mine->ladyAvatarUrl, "img/av.png");
    EXPECT_TRUE(mine->isInGuild);
    EXPECT_EQ(mine->guildForeground.left, 6);
    // Parsing her own lady writes the club's logo back to PlayerData, so the player's copy follows
    // what the server last sent.
    EXPECT_EQ(PlayerData.guildBigLogo, "bg-1-2");
    EXPECT_EQ(PlayerData.guildSmallLogo, "em-3-4");

    const auto other = DuelLadyData::TryParseLadyData(ladies, "lady_two");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->ladyImageUrls, (std::vector<std::string>{"img/a.png", "img/b.png"}));
    // An empty guild object counts as no club.
    EXPECT_FALSE(other->isInGuild);
    // An entry of the wrong kind and a missing one both give no record, so the caller has one case
    // to handle.
    EXPECT_FALSE(DuelLadyData::TryParseLadyData(ladies, "lady_three"));
    EXPECT_FALSE(DuelLadyData::TryParseLadyData(ladies, "lady_four"));

    const DuelLadyData flat = DuelLadyData::Parse(Parse(R"({"boosters": "0", "lady_id": 3, "name": "Flat"})"),
                                                  Parse(R"({"beauty": "40", "loyalty": 2})"));
    EXPECT_FALSE(flat.haveBoosters);
    // The flat form was sent without a level, so the player's own level 8 is used.
    EXPECT_EQ(flat.ladyLevel, 8);
    EXPECT_EQ(flat.beauty, 40);
    EXPECT_TRUE(DuelLadyData::Parse(Parse(R"({"boosters": "2"})"), {}).haveBoosters);

    PlayerData.stats[PopularityStat::Type::Devotion].total = 17;
    DuelLadyData own;
    // No answer is parsed here: everything comes from PlayerData, including the logo that lady_one
    // left there above, so that parse has to come first.
    own.SetToCurrentLady();
    EXPECT_EQ(own.ladyId, "5");
    EXPECT_EQ(own.devotion, 17);
    EXPECT_EQ(own.style, 0);
    EXPECT_EQ(own.guildBackground.ToString(), "bg-1-2");
    // The comparison covers the offsets too, so the left of 6 must have been stored with the
    // logo's text.
    EXPECT_EQ(own.guildForeground, mine->guildForeground);
}

TEST_F(Records, PopularityFlagsAreReplacedWholeAndTellTheirListeners) {
    int told = 0;
    PopularityNotifications::OnPopularityNotificationHandlers.Connect(owner, [&] { ++told; });
    PopularityNotifications::ParseStatsNotifications(Parse(R"({"status": "1"})"));
    // An answer without notifications changes nothing, so the listeners are not called.
    EXPECT_EQ(told, 0);

    PopularityNotifications::ParseStatsNotifications(Parse(R"({"notifications": {"has_main_notification": true,
        "has_stat_notification": {"Style": {"dollars": true}, "loyalty": {"fashion_points": "true"}}}})"));
    PopularityNotifications::ParseStatsNotifications(Parse(R"({"notifications": {"has_main_notification": true,
        "has_stat_notification": {"beauty": {"dollars": true}}}})"));
    // Each answer with notifications calls the listeners once, even when the main flag stays the
    // same.
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(StaticData.hasPopularityAction);
    // Style and loyalty came with the first answer and are gone after the second, since the map is
    // replaced and not merged.
    ASSERT_EQ(PopularityNotifications::notificationsData.size(), 1);
    EXPECT_TRUE(PopularityNotifications::notificationsData[PopularityStat::Type::Beauty].canTrainWithDollars);
}

} // namespace
} // namespace velmora

/*
 * Feeds small JSON answers to the ranking's record types and checks the values they keep, without
 * any scene or server. Parsing is not free of side effects: rows compare themselves with the
 * global PlayerData and may write to it, so the tests set the player up first and the fixture
 * clears it around them. The later tests cover the paging arithmetic and the texts for level
 * ranges, which need no JSON.
 */
#include <gtest/gtest.h>

#include "competitions/rankings/records/LeagueData.h"
#include "competitions/rankings/records/PlayerRankingData.h"
#include "competitions/rankings/records/RankingPages.h"
#include "competitions/rankings/records/RankingTier.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

class RankingRecordsTest : public ::testing::Test {
protected:
    // PlayerData is global, so it is emptied on both sides of a test; otherwise a club id from one
    // test would make a row in the next count as the player's own.
    void SetUp() override { PlayerData = {}; }
    void TearDown() override { PlayerData = {}; }
};

TEST_F(RankingRecordsTest, ALeagueKeepsItsRangesInOrderAndOnlyTheCurrenciesThatItPays) {
    const LeagueData league = LeagueData::Parse(Json::Parse(R"({"id":"5","nameTranslated":"Platinum League",
        "minLevelRequired":"23","maxLevelRequired":"0","rewardRanks":[
        {"minRank":"1","maxRank":"1","rewards":[{"type":"credits","amount":"80"}]},
        {"minRank":"4","maxRank":"10","rewards":[{"type":"dollars","amount":"500"},{"type":"emeralds","amount":"5"}]},
        {"minRank":"51","maxRank":"500","rewards":[{"type":"energy","amount":"5"}]}]})"));
    EXPECT_EQ(league.leagueType, LeagueType::Platinum);
    EXPECT_EQ(league.maxLevel, 0);
    ASSERT_EQ(league.leagueRewards.size(), 3u);
    // The server's credits become Diamonds here.
    EXPECT_EQ(league.leagueRewards.at(0).rewards, (std::vector<std::pair<Resource, int>>{{Resource::Diamonds, 80}}));
    const LeagueRewardData& middle = league.leagueRewards.at(1);
    EXPECT_EQ(middle.rewards.front(), (std::pair{Resource::Dollars, 500}));
    EXPECT_EQ(middle.AmountOf(Resource::Emeralds), 5);
    // A currency that a range does not pay reads as 0, so callers need no check first.
    EXPECT_EQ(middle.AmountOf(Resource::Diamonds), 0);
    // Energy is not kept as a reward, but its range stays in the list with nothing in it, so the
    // positions of the ranges do not shift.
    EXPECT_TRUE(league.leagueRewards.at(2).rewards.empty());
}

TEST_F(RankingRecordsTest, LeaguesAreLaidOutInTheAnswersOrder) {
    const LeagueList leagues = LeagueList::Parse(Json::Parse(R"([{"id":"11"},{"id":"3"},{"id":"2"}])"));
    EXPECT_EQ(leagues.order, (std::vector<int>{11, 3, 2}));
    EXPECT_EQ(leagues.Find(3)->leagueType, LeagueType::Silver);
    // An id that was not in the answer gives null, so the result of Find has to be checked.
    EXPECT_EQ(leagues.Find(4), nullptr);
}

TEST_F(RankingRecordsTest, ALadysRowReadsHerClubOnlyWithAClubAndDecodesOnlyTheClubsName) {
    PlayerData.guildId = "7";
    const Json rows = Json::Parse(R"([
        {"lady_id":"2104","name":"<b>Zoë & \"Mia\"</b>","level":"19","rank":"5",
         "duels_won":"1234","guild_id":"7","guild_name":"Tea &amp; Roses",
         "guild_logo":{"1":{"name":"back","num":"2","color":"3"},"2":{"name":"front","num":"4","color":"1","left":"30","top":"28"}}},
        {"lady_id":"2105","name":"Ann","guild_id":"","guild_name":"Ignored","guild_logo":"none"},
        "not a row"])");
    const auto parsed =
        PlayerRankingData::ParseList(rows, [](const Json& row) { return PlayerRankingData::ParseLady(row, "1"); });
    // The bare string at the end is dropped and does not become an empty row: three elements give
    // two rows.
    ASSERT_EQ(parsed.size(), 2u);
    // The lady's name keeps its markup and quotes exactly as sent, while the club's name has its
    // entities decoded.
    EXPECT_EQ(parsed[0].ladyName, "<b>Zoë & \"Mia\"</b>");
    EXPECT_EQ(parsed[0].guildName, "Tea & Roses");
    EXPECT_EQ(parsed[0].ladyDuelsWon, 1234);
    EXPECT_EQ(parsed[0].ladyRankingPosition, 5);
    EXPECT_EQ(parsed[0].guildForeground.ToString(), "front-4-1");
    EXPECT_FLOAT_EQ(parsed[0].guildForeground.left, 30);
    // Her own club's logo, as the ranking knows it, becomes hers.
    EXPECT_EQ(PlayerData.guildBigLogo, "back-2-3");
    EXPECT_EQ(PlayerData.guildSmallLogo, "front-4-1");
    // An empty guild_id means no club. The name that came with it is then ignored, and the logo,
    // here a text instead of an object, does no harm.
    EXPECT_FALSE(parsed[1].hasGuild);
    EXPECT_EQ(parsed[1].guildName, "");
}

TEST_F(RankingRecordsTest, AClubsRowKeepsItsNameAsTheServerWroteItForAnApplication) {
    PlayerData.guildId = "3";
    PlayerData.isInGuild = true;
    const PlayerRankingData club = PlayerRankingData::ParseClub(Json::Parse(
        R"({"id":"3","name":"Tea &amp; Roses","level":"12","count_members":"9","max_members":"40","position":"2",
            "prestige":"29285","num":"2","logo":7})"));
    EXPECT_EQ(club.guildName, "Tea & Roses");
    // Both forms are kept because the decoded name is no longer what the server wrote: "&amp;" has
    // become "&".
    EXPECT_EQ(club.guildNameAsReceived, "Tea &amp; Roses");
    EXPECT_EQ(club.RowId(), "3");
    EXPECT_TRUE(club.IsOwn());
    // A logo that is not an object leaves name, number and colour empty, so only the two
    // separators remain.
    EXPECT_EQ(club.guildBackground.ToString(), "--");
}

TEST_F(RankingRecordsTest, HerOwnRowShowsHerAsSheIsNow) {
    PlayerData.lady_id = 2001;
    PlayerData.lady_name = "Vivienne";
    PlayerData.level = 25;
    PlayerData.isInGuild = true;
    PlayerData.guildId = "1";
    PlayerData.guildBigLogo = "back-1-1";
    PlayerData.guildSmallLogo = "front-2-2";
    PlayerData.smallGuildLogoLeftPos = 32;
    PlayerRankingData own =
        PlayerRankingData::ParseLady(Json::Parse(R"({"lady_id":"2001","name":"Old","level":"3","rank":"17"})"), "2");
    // The name, level and logo come from PlayerData and replace the row's older values, level 3
    // becoming 25, while rank 17 stays because only the ranking knows it.
    own.UpdateOwnLadyWithProfileData();
    EXPECT_EQ(own.ladyName, "Vivienne");
    EXPECT_EQ(own.ladyLevel, 25);
    EXPECT_EQ(own.ladyRankingPosition, 17);
    EXPECT_EQ(own.guildForeground.ToString(), "front-2-2");
    EXPECT_FLOAT_EQ(own.guildForeground.left, 32);
    EXPECT_TRUE(own.IsOwn());
}

TEST_F(RankingRecordsTest, PagesAreAskedForOnlyWhereTheyAreMissing) {
    RankingPages pages;
    // Four pages of ten rows, with none loaded yet. Once pages 1 to 3 are marked the next is 4,
    // and after that there is none.
    pages.Renew(4, 10);
    pages.MarkLoaded(1);
    EXPECT_EQ(pages.PreviousPage(), std::nullopt);
    EXPECT_EQ(pages.NextPage(), 2);
    pages.MarkLoaded(2);
    pages.MarkLoaded(3);
    EXPECT_EQ(pages.NextPage(), 4);
    pages.MarkLoaded(4);
    EXPECT_EQ(pages.NextPage(), std::nullopt);

    // Jumping to her own page leaves those above it to be asked for as she scrolls up.
    pages.Renew(4, 10);
    // The current page is set by hand before it is marked, as the search for missing pages goes
    // outwards from it: from 3 it asks for 2, then 1.
    pages.currentPage = 3;
    pages.MarkLoaded(3);
    EXPECT_EQ(pages.PreviousPage(), 2);
    pages.MarkLoaded(2);
    EXPECT_EQ(pages.PreviousPage(), 1);
    // Page 9 lies beyond the four that exist, so marking it has no effect.
    pages.MarkLoaded(9);
    EXPECT_FALSE(pages.IsLoaded(9));
}

TEST_F(RankingRecordsTest, HerPageIsTheOneThatHoldsHerRank) {
    RankingPages pages;
    pages.Renew(5, 10);
    // With ten rows a page, rank 10 is the last on page 1 and rank 11 the first on page 2. Five
    // pages end at rank 50, so 51 has no page, and neither has 0, which is no rank.
    const std::pair<int, std::optional<int>> cases[] = {{1, 1}, {10, 1}, {11, 2}, {50, 5}, {51, {}}, {0, {}}};
    for (const auto& [rank, page] : cases) EXPECT_EQ(pages.PageOfRank(rank), page) << rank;
    // A page size of 0 must give no page instead of being divided by.
    pages.Renew(5, 0);
    EXPECT_EQ(pages.PageOfRank(3), std::nullopt);
}

TEST_F(RankingRecordsTest, TiersWearTheColoursOfTheLeaguesThatShareTheirIds) {
    const auto tiers = RankingTier::ParseAll(Json::Parse(R"({"a":{"id":"11","nameTranslated":"Newbie Tier",
        "minLevel":"1","maxLevel":"4"},"b":{"id":"10","minLevel":"53","maxLevel":"0"},"c":"broken"})"));
    // The tiers come as an object and are read by value in the order they stand; the text under
    // "c" is skipped.
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].tierType, LeagueType::Newbie);
    EXPECT_EQ(tiers[1].tierType, LeagueType::Diamond);
    EXPECT_EQ(tiers[1].maxLevel, 0);
}

TEST_F(RankingRecordsTest, ALevelRangeWithoutAMinimumLeavesTheLabelAsItWas) {
    // A minimum of 0 gives an empty text, which tells the caller to leave its label alone. A
    // maximum of 0 in the next case still gives a text, one for a range without an upper end.
    EXPECT_EQ(LevelRangeText(LeagueType::Gold, 0, 10, true), "");
    EXPECT_NE(LevelRangeText(LeagueType::Gold, 1, 0, true).find("norange"), std::string::npos);
    EXPECT_NE(LevelRangeText(LeagueType::Newbie, 1, 10, true).find("newbie"), std::string::npos);
    // Only the last argument differs from the case before, and it decides whether the newbie
    // wording is used.
    EXPECT_EQ(LevelRangeText(LeagueType::Newbie, 1, 10, false).find("newbie"), std::string::npos);
}

} // namespace
} // namespace velmora

/*
 * Feeds small JSON answers through ProfileData::Parse, OwnProfile::Read and AdoptOwnProfile, then
 * checks what they left in the global PlayerData. Adoption works on top of the state already
 * there, so preset fields and earlier answers decide what a later one changes. The last test uses
 * no answers: it sets PlayerData and ServerData itself and asks BoyfriendWishFor.
 */
#include "home/screen/OwnProfile.h"

#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

class OwnProfileTest : public CoreTest {
protected:
    /// Reads a profile of lady 7 that has these members too.
    static void Adopt(const std::string& members) {
        // The prefix ends in a comma, so members must hold at least one JSON member, without outer
        // braces.
        const Json answer = Json::Parse(R"({"player_id": "3", "lady_id": "7", )" + members + "}");
        const ProfileData profile = ProfileData::Parse(answer);
        AdoptOwnProfile(profile, OwnProfile::Read(profile, answer));
    }
};

TEST_F(OwnProfileTest, StoresTheLogoOfHerOwnClubOnly) {
    const std::string club = R"("guild_id": "12", "guild_logo": {"1": {"name": "back", "num": 2, "color": 5},
        "2": {"name": "front", "num": 9, "color": 1, "left": "32.5", "top": "30"}})";
    PlayerData.guildId = "11";
    // Club 11 is still stored when this answer for club 12 is read, so only the id is taken. The
    // second, identical answer finds 12 stored and takes the logo too.
    Adopt(club);
    EXPECT_EQ(PlayerData.guildBigLogo, "");
    EXPECT_EQ(PlayerData.guildId, "12");

    Adopt(club);
    EXPECT_EQ(PlayerData.guildBigLogo, "back-2-5");
    EXPECT_EQ(PlayerData.guildSmallLogo, "front-9-1");
    EXPECT_EQ(PlayerData.smallGuildLogoLeftPos, 32.5f);

    Adopt(R"("guild_id": false)");
    EXPECT_EQ(PlayerData.guildId, "");
}

TEST_F(OwnProfileTest, TakesTheStatsOfHerOwnLadyOnly) {
    PlayerData.lady_id = 8;
    Adopt(R"("popularity": {"style": "40"})");
    EXPECT_TRUE(PlayerData.stats.empty());

    PlayerData.lady_id = 7;
    Adopt(R"("popularity": {"style": "40"})");
    EXPECT_EQ(PlayerData.stats.at(PopularityStat::Type::Style).total, 40);
}

TEST_F(OwnProfileTest, OpensTheBoyfriendsWardrobeOnceSheIsEngagedToHim) {
    // Access needs both a true boyfriend, given as a boolean or as text, and a status of 2 or 3;
    // status 1 is not enough.
    const std::pair<std::string, bool> cases[] = {
        {R"("boyfriend": "TRUE", "boyfriend_status": "2")", true},
        {R"("boyfriend": true, "boyfriend_status": "1")", false},
        {R"("boyfriend": true, "boyfriend_status": 3)", true},
        {R"("boyfriend": false, "boyfriend_status": "2")", false},
    };
    for (const auto& [members, hasAccess] : cases) {
        Adopt(members);
        EXPECT_EQ(PlayerData.boyfriendWardrobeAccess, hasAccess) << members;
        EXPECT_EQ(PlayerData.boyfriendBeautySalonAccess, hasAccess) << members;
    }
}

TEST_F(OwnProfileTest, KeepsTheGarageButNotTheBansThatAnAnswerLeavesOut) {
    Adopt(R"("cars_count": "2", "ban": {"2": {"until": "tomorrow", "reason": "Spam"}})");
    EXPECT_EQ(PlayerData.isBanned.at(2).reason, "Spam");

    // Without cars_count the garage stays open from the earlier 2, while the empty ban list
    // removes ban 2.
    Adopt(R"("ban": [])");
    EXPECT_TRUE(PlayerData.isBanned.empty());
    EXPECT_TRUE(PlayerData.haveGarageAccess);

    Adopt(R"("cars_count": "0")");
    EXPECT_FALSE(PlayerData.haveGarageAccess);
}

TEST_F(OwnProfileTest, TheBoyfriendsWishDependsOnTheServerAndTheEngagement) {
    EXPECT_EQ(BoyfriendWishFor(1), BoyfriendWish::None);

    PlayerData.hasBoyfriend = true;
    EXPECT_EQ(BoyfriendWishFor(0), BoyfriendWish::None);
    EXPECT_EQ(BoyfriendWishFor(1), BoyfriendWish::Kiss);
    EXPECT_EQ(BoyfriendWishFor(2), BoyfriendWish::Phone);

    ServerData.version = "ar";
    PlayerData.isEngaged = true;
    EXPECT_EQ(BoyfriendWishFor(1), BoyfriendWish::Bag);
    EXPECT_EQ(BoyfriendWishFor(2), BoyfriendWish::None);
}

} // namespace
} // namespace velmora

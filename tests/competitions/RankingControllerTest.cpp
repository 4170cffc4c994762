/*
 * Drives the ranking screen through its own click handlers and checks what it leaves in the shared
 * state and in the node tree. The fixture brings up the scene for a given lady, then the tests
 * feed canned server answers and step the shell after them so that the screen can react.
 */
#include "competitions/rankings/RankingController.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class RankingControllerTest : public ShellTest {
protected:
    RankingController& Enter() {
        PlayerData.level = 30;
        PlayerData.lady_id = 2001;
        Scenes::Current().Load("LeaguesRanking");
        Step(3);
        return *Ref<RankingController>(FindAnywhere<RankingController>());
    }
};

TEST_F(RankingControllerTest, AVisitToHerOwnClubLoadsHerOwnWhateverAnEarlierVisitLeftBehind) {
    RankingController& rankings = Enter();
    PlayerData.guildId = "1";
    // These are the values that a visit to club 7 would leave, so a handler that set them only for
    // other clubs would fail here.
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = "7";
    rankings.OnVisitGuildClick({.type = "clubs", .guildId = "1"});
    EXPECT_TRUE(StaticData.loadMyGuild);

    rankings.OnVisitGuildClick({.type = "clubs", .guildId = "9"});
    EXPECT_FALSE(StaticData.loadMyGuild);
    EXPECT_EQ(StaticData.enemyGuildId, "9");
}

TEST_F(RankingControllerTest, ThePodiumsPrizesAfterARefusedFirstAnswerShowNoPlace) {
    RankingController& rankings = Enter();
    Answer("contest/league/get/lady/data", R"({"status":"1","totalRankingPagesNum":"0"})");
    Step(2);
    rankings.node->GetAllInChildren<RankingTab>(Search::All).at(2)->onClick();
    Answer("contest/podium/get/data", R"({"status":"0"})");
    Step(2);
    rankings.OnRankingRewardsClick();
    Step(2);
    const Node* prizes = rankings.node->Find("podiumRewards");
    ASSERT_TRUE(prizes && prizes->IsActive());
    const std::vector<Label*> amounts = prizes->GetAllInChildren<Label>(Search::All);
    int places = 0;
    for (const Label* amount : amounts) {
        if (amount->node->name != "podiumRewardAmounts") continue;
        ++places;
        // The labels are still found although their parents are inactive, since a place is hidden
        // by its parent and not by its label.
        EXPECT_FALSE(amount->node->Parent()->IsActive());
    }
    // Without this count the loop would also pass if the popup held no amounts.
    EXPECT_EQ(places, 9);
}

} // namespace
} // namespace velmora

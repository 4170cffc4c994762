/*
 * Runs the season panel against hand-made server answers and checks that rebuilding its list
 * leaves the right rows and controls. The panel is opened, its request answered with a season, and
 * a second request to the same address answered with status 0. One test varies how long the first
 * answer takes; the other lets the season run out so that the panel loads another one.
 */
#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/SeasonChestsView.h"
#include "events/seasons/chests/ChestArt.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

/// A season of three rows, the last repeatable, with `keys` keys; it ends in `endsIn` seconds.
std::string Season(int keys, const char* nextLevel, int endsIn) {
    // Doubled braces come out as single ones in fmt. The goals are 10, 20 and a repeating 15, so
    // 12 keys put the player on level 2, while 40 keys are past the last regular goal.
    const auto chests = [](int type) {
        return fmt::format(R"([{{"id": "{0}-1", "type": {0}, "status": 0, "progress": 10}},
                               {{"id": "{0}-2", "type": {0}, "status": 0, "progress": 20}},
                               {{"id": "{0}-3", "type": {0}, "status": 0, "progress": 15, "is_chest_repeatable": true}}])",
                           type);
    };
    return fmt::format(R"({{"status": "1", "is_premium_active": false, "lady_progress": {}, "time_left": {},
        "season_chests_data": {{"next_level": "{}", "total_unclaimed_count": 0,
            "next_chest_requirements": {{"current_progress": 2, "next_chest_progress": 10, "diamonds": "4"}},
            "free": {}, "premium": {}}}}})",
                       keys, endsIn, nextLevel, chests(1), chests(2));
}

class SeasonReloadTest : public ShellTest {};

/// The closed chest's picture of one column of each row of the list, shown or hidden, in their order.
std::vector<std::string> ClosedChests(const Node& list, const char* column) {
    // Children without a row component are skipped. A hidden row is still listed, with a prefix,
    // so surplus rows that were merely switched off make the comparison fail; a picture without a
    // sprite gives an empty path.
    std::vector<std::string> paths;
    for (const Node* row : list.Children()) {
        if (!row->Get<FashionSeasonsChestRow>()) continue;
        const Image* closed = row->Find(column)->Find("imgClosed")->Get<Image>();
        paths.push_back((row->IsActive() ? "" : "hidden ") + (closed->GetSprite() ? closed->GetSprite()->path : ""));
    }
    return paths;
}

TEST_F(SeasonReloadTest, TheLadderIsTheSameWhetherItsRowsWereMadeAheadOrAsTheAnswerCame) {
    PlayerData.token = "token";
    PlayerData.hasActiveFashionSeason = true;
    const std::vector<std::string> free{"Icons/Chests/closed_chest_" + ChestArt::Free(0),
                                        "Icons/Chests/closed_chest_" + ChestArt::Free(1),
                                        "Icons/Chests/closed_chest_" + ChestArt::Free(2)};
    const std::vector<std::string> premium{"Icons/Chests/closed_chest_" + ChestArt::Premium(0),
                                           "Icons/Chests/closed_chest_" + ChestArt::Premium(1),
                                           "Icons/Chests/closed_chest_" + ChestArt::Premium(2)};
    // With 0 the answer comes before any further frame, so no waiting time is given for making
    // rows ahead. After 60 frames more than three rows exist, and the surplus must be gone once a
    // season of three arrives.
    for (const int framesBeforeTheAnswer : {0, 60}) {
        const Ref panel = Templates::Create<FashionSeasonsController>("Prefabs/Panels/FashionSeasons", Root());
        Step();
        panel->OpenFashionSeasons();
        Step(framesBeforeTheAnswer);
        const Node& list = *panel->node->Find("currentContent");
        if (framesBeforeTheAnswer > 0)
            EXPECT_GT(ClosedChests(list, "freeColumn").size(), 3u) << "no row was made while the answer was awaited";
        Answer("battlepass/season/data", Season(12, "2", 2));
        Step();
        Answer("battlepass/season/data", R"({"status": "0"})");
        Step(2);
        EXPECT_EQ(ClosedChests(list, "freeColumn"), free) << framesBeforeTheAnswer;
        EXPECT_EQ(ClosedChests(list, "premiumColumn"), premium) << framesBeforeTheAnswer;
        // The panel is removed at once and a frame stepped, so that the next round starts without
        // the old rows.
        panel->node->DestroyNow();
        Step();
    }
}

TEST_F(SeasonReloadTest, ASeasonThatReloadsAtItsBonusLevelKeepsItsKeysButton) {
    PlayerData.token = "token";
    PlayerData.hasActiveFashionSeason = true;
    const Ref panel = Templates::Create<FashionSeasonsController>("Prefabs/Panels/FashionSeasons", Root());
    Step();
    panel->OpenFashionSeasons();
    Step();
    // The season has 2 seconds left, which the run of 3 further down outlasts, so the panel asks
    // for its data again.
    Answer("battlepass/season/data", Season(12, "2", 2));
    Step();
    Answer("battlepass/season/data", R"({"status": "0"})");
    Step();
    ASSERT_TRUE(panel->node->Find("btnGetKeys"));

    // The season ends; the next answer finds her beyond the last regular goal.
    RunFor(3);
    // An empty next level together with 40 keys puts the rebuilt list at its bonus row, a
    // different place from the level 2 of the first build.
    Answer("battlepass/season/data", Season(40, "", 3600));
    Step();
    Answer("battlepass/season/data", R"({"status": "0"})");
    Step(3);
    ASSERT_TRUE(panel->node->Find("btnGetKeys")) << "the button went with the rows of the last build";
    // Nothing is expected after this call: the test only needs the view to take a new amount and
    // get through a frame after its rows were rebuilt.
    panel->seasonView->SetSeasonsKeysAmount(41);
    Step();
}

} // namespace
} // namespace velmora

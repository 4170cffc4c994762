/*
 * Checks the heroes event from the shape of its road up to the challenge popup and its result. The
 * road and parsing tests call static functions, while the others run in the loaded EventHeroes
 * scene, whose art and then data are answered in the fixture's constructor. OpenChallenge asks for
 * a hero's popup and answers it, together with the potion prices while the popup has none. What
 * the player's taps send is judged by counting the requests in http.sent.
 */
#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/ui/Label.h"
#include "events/board_games/heroes/EventHeroesController.h"
#include "events/board_games/heroes/EventHeroesHeroChallengePopup.h"
#include "events/board_games/heroes/EventHeroesHeroChallengeResultPopup.h"
#include "events/board_games/heroes/EventHeroesPotion.h"
#include "events/board_games/heroes/EventHeroesTileData.h"
#include "platform/pictures/PictureCodec.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using Tile = std::tuple<float, float, const char*, EventHeroesTileLook>;

// The thirteen tiles climb to y 2, run right to x 2, climb to y 4, run left to x -2 and climb to y
// 6, which is the height returned.
TEST(EventHeroesRoadTest, TheRoadClimbsAndCrossesItsRowsAndTurnsAtTheirEnds) {
    const EventHeroesRoad::Layout road = EventHeroesRoad::LayTiles(13, 2, 5, TileDirection::Right, 1);
    // The first member of a look is true on the four tiles where the road turns. Such a tile keeps
    // the direction by which the road came in: (0, 2) is still "top" although the next tile is
    // "right".
    const EventHeroesTileLook straight{false, 0};
    const EventHeroesTileLook across{false, 90};
    const std::vector<Tile> expected = {
        {0, 0, "top", straight},      {0, 1, "top", straight}, {0, 2, "top", {true, 90}},    {1, 2, "right", across},
        {2, 2, "right", {true, 270}}, {2, 3, "top", straight}, {2, 4, "top", {true, 0}},     {1, 4, "left", across},
        {0, 4, "left", across},       {-1, 4, "left", across}, {-2, 4, "left", {true, 180}}, {-2, 5, "top", straight},
        {-2, 6, "top", straight}};
    // This has to stop the test on a mismatch, because the loop below indexes road.tiles by the
    // length of the expected list.
    ASSERT_EQ(road.tiles.size(), expected.size());
    EXPECT_EQ(road.height, 6);
    for (size_t index = 0; index < expected.size(); ++index) {
        const auto& [x, y, direction, look] = expected[index];
        const EventHeroesTileData& tile = road.tiles[index];
        EXPECT_EQ(Vec2(tile.x, tile.y), Vec2(x, y)) << index;
        EXPECT_EQ(tile.tileDirection, direction) << index;
        EXPECT_EQ(EventHeroesRoad::LookOf(tile), look) << index;
    }
}

TEST(EventHeroesRoadTest, TheHeroesComeAsAnObjectOrAList) {
    using Table = std::vector<std::pair<int, int>>;
    EXPECT_EQ(EventHeroesRoad::ParseHeroes(Json::Parse(R"({"0": 3, "1": 8})")), (Table{{0, 3}, {1, 8}}));
    // A list has no keys, so the place in it serves as one: 9 stands second and gets key 1.
    EXPECT_EQ(EventHeroesRoad::ParseHeroes(Json::Parse("[4, 9, 15]")), (Table{{0, 4}, {1, 9}, {2, 15}}));
    EXPECT_TRUE(EventHeroesController::IsCompleted(Json::Parse("{}"))) << "without \"completed\" all is won";
    EXPECT_FALSE(EventHeroesController::IsCompleted(Json::Parse(R"({"completed": false})")));
    // The time comes as text with a decimal comma, and "90,5" must read as 90.5.
    EXPECT_DOUBLE_EQ(EventHeroesHeroChallengePopup::ParseTimeLeft(Json::Parse(R"({"time_left": "90,5"})")), 90.5);
}

class EventHeroesTest : public ShellTest {
protected:
    EventHeroesTest() {
        PlayerData.token = "token";
        PlayerData.diamonds = 7;
        StaticData.eventIdToType = {{"17", "heroes"}};
        StaticData.currentEventId = "17";
        Scenes::Current().Load("EventHeroes");
        Step(3);
        for (const char* art : {"background-repeat", "background-bottom", "decoration-repeat", "decoration-bottom",
                                "tile-straight", "tile-corner"})
            Answer(art, EncodePng(Bitmap(1, 1)));
        Step();
        // The data is answered after the six pictures. An attack costs 10 here, sent as text,
        // while the price of a move is a number.
        Answer("event/heroes/get/data", R"({"status": "1", "position": 3, "completed": false,
            "prices": {"price_move_credits": 2, "price_attack": "10"}, "free_move_status": {"status": "1"},
            "heroes": {"0": 3, "1": 8}})");
        Step(2);
    }

    // Looked up anew at each call, so no test holds on to a controller of an earlier scene.
    EventHeroesController& Heroes() const { return *Scenes::Current().Root()->GetInChildren<EventHeroesController>(); }
    EventHeroesHeroChallengePopup& Challenge() const { return *Heroes().heroChallengePopup; }

    // The argument is placed in the answer as raw JSON, so it must be a whole object. Doubled
    // braces are literal ones to fmt.
    void OpenChallenge(const char* freeAttack) {
        Heroes().GetHeroPopupInfo(0);
        Step();
        Answer("event/heroes/view/popup", fmt::format(R"({{"status": "1", "view_hero_index": 0, "win_chance": "40",
            "free_attack_status": {}, "activated_boosters": [1]}})",
                                                      freeAttack));
        Step();
        // A second opening in the same test finds the prices already held and skips this answer.
        if (Challenge().heroPotionPrices.empty()) {
            Answer("event/heroes/get/prices", R"([[["10", "0", "5"], ["15", "0", "30"], ["25", "150", "0"]]])");
            Step(2);
        }
    }

    int Sent(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }
};

TEST_F(EventHeroesTest, APotionShowsItsPriceAndAPaidChallengeIsCheckedAgainstHerDiamonds) {
    OpenChallenge(R"({"status": "0", "time_left": 90})");
    // The first price row is "10", "0", "5": an increase of 10, no dollars and 5 emeralds. The
    // second row gives the "+15%" read below.
    const EventHeroesPotion& potion = *Challenge().node->Find("potions")->Get<EventHeroesPotion>();
    const Node& emeralds = *Challenge().node->GetAllInChildren<EventHeroesPotion>(Search::All)[1]->node;
    EXPECT_EQ(potion.emeraldsPrice, 5);
    EXPECT_EQ(potion.dollarsPrice, 0);
    EXPECT_EQ(emeralds.Find("txtIncrease")->Get<Label>()->Text(), "+15%");
    // The popup's answer lists booster 1 as activated, and counting from zero that is the second
    // potion.
    EXPECT_FALSE(emeralds.Find("objPrice")->IsActive()) << "its potion is bought already";
    EXPECT_EQ(Challenge().GetChallengePrice(), 10);

    Heroes().OnClickChallengeHero();
    Step();
    EXPECT_EQ(Sent("event/heroes/attack"), 0) << "7 diamonds do not pay for 10";
}

TEST_F(EventHeroesTest, ALostChallengeOpensTheHerosDialogAgainAndAWonOneDoesNot) {
    PlayerData.diamonds = 50;
    // An answer without "won" is a lost challenge, even though its status is "1".
    for (const char* outcome : {R"({"status": "1"})", R"({"status": "1", "won": "1", "eventCompleted": "0"})"}) {
        OpenChallenge(R"({"status": "1"})");
        Heroes().OnClickChallengeHero();
        Step();
        Answer("event/heroes/attack", outcome);
        Step(2);
        // Counted before the result popup is hidden, so that the difference shows just what the
        // hiding asked for.
        const int asked = Sent("event/heroes/view/popup");
        Heroes().heroChallengeResultPopup->popupController->Hide();
        Step(2);
        EXPECT_EQ(Sent("event/heroes/view/popup"), asked + (Contains(outcome, "won") ? 0 : 1)) << outcome;
        // The loss has asked for the dialog again. That request is answered here, so that the next
        // round's OpenChallenge answers its own.
        if (!Contains(outcome, "won")) Answer("event/heroes/view/popup", R"({"status": "1", "hero_defeated": "1"})");
        Step();
    }
}

} // namespace
} // namespace velmora

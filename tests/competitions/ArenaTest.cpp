/*
 * Plays visits to the arena against a fake server. Loading the scene sends a first request for the
 * player's standing, and a challenge sends another, whose answer holds the whole duel: rounds,
 * winner and reward. The duel then waits for the pictures of both ladies before it plays, so the
 * tests decide by the order of their answers whether a skip comes before, during or after it.
 * Arena, its DuelController and its DuelStats are reused from one duel to the next, and many
 * checks look for remains of the last one.
 */
#include "competitions/arena/Arena.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Translation.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/boosters/PopularityBoostersController.h"
#include "store/top_ups/NotEnoughEnergyPanel.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ErrorPopupController.h"

namespace velmora {
namespace {

// An ordinary answer to the first request, with no warning raised. Numbers and flags come as
// strings.
constexpr char kStanding[] = R"({"lady_image": "img/me.png", "total_popularity": {"style": "63"},
                                 "popularity_stat_flags": {"weak": "0"}})";

/// A duel against Delphine whose rounds end as given; the winner is the side with more of them.
std::string DuelAnswer(const std::string& results, int won, const std::string& victimImage = "img/delphine.png") {
    // The winner is sent as given and not worked out from the rounds, so a caller has to keep the
    // two in step: "+-+" goes with 1, "---" with -1 and "+-0" with 0.
    std::string rounds;
    int number = 0;
    for (const char result : results) {
        const std::string value = result == '+' ? "1" : result == '-' ? "-1" : "0";
        if (!rounds.empty()) rounds += ",";
        rounds += R"({"round": ")" + std::to_string(++number) + R"(", "result": ")" + value +
                  R"(", "stats": [{"stat": "Elegance", "statName": "style", "attacker": "60", "victim": "50"}]})";
    }
    return R"({"status": "1", "attacker_info": {"lady": {"id": "2001", "player_id": "1001", "name": "Vivienne"}},
               "victim_info": {"lady": {"id": "7", "player_id": "6", "name": "Delphine", "level": "28"}},
               "attacker_name": "Vivienne", "attacker_lady_id": "2001", "attacker_player_id": "1001",
               "attacker_image": "img/me.png", "victim_name": "Delphine", "victim_lady_id": "7",
               "victim_player_id": "6", "victim_image": ")" +
           victimImage + R"(", "reward": {"exp": "24"}, "rounds": [)" + rounds + R"(], "won": ")" +
           std::to_string(won) + R"(", "lady_stats": {}})";
}

class ArenaTest : public ShellTest {
protected:
    // The boss event's buttons belong to a higher layer, which these tests leave out.
    ArenaTest() { Write("Prefabs/Events/Boss/ArenaButtons", "<Node/>"); }

    // Loads the scene and leaves its first request unanswered, for tests that send an answer of
    // their own. The player is set first, because the arena reads her as it starts; her ids match
    // the attacker in DuelAnswer.
    Arena& Enter() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        PlayerData.arenaEnergy = 5;
        Scenes::Current().Load("Arena");
        Step(3);
        return *Ref<Arena>(FindAnywhere<Arena>());
    }

    // Goes on from Enter to the point where a challenge can be sent.
    Arena& EnterAndStand() {
        Arena& arena = Enter();
        Answer("arena/duel", kStanding);
        Step(2);
        return arena;
    }

    int Sent(std::string_view route) const {
        int count = 0;
        // Compares the end of the address, so it works for routes and pictures alike, answered or
        // not.
        for (const FakeHttp::Exchange& exchange : http.sent) count += exchange.request.url.ends_with(route);
        return count;
    }

    /// Every picture that was asked for arrives, as a failure, which a figure counts as arrived too.
    void AnswerPictures() {
        for (FakeHttp::Exchange& exchange : http.sent) {
            // Requests to the game's server carry "route=" in their address; what lacks it is
            // taken for a picture.
            if (!exchange.isCompleted && exchange.request.url.find("route=") == std::string::npos)
                exchange.Answer("", 404);
        }
        // The answers are delivered by the poll; the steps after it let the arena act on them.
        platform.Poll();
        Step(2);
    }

    // Returns an empty text when no popup is open, so one comparison covers both silence and
    // words.
    static std::string ErrorShown() {
        const ErrorPopupController* popup = FindAnywhere<ErrorPopupController>();
        return popup ? popup->questionText->Text() : "";
    }

    static int ShownStarPictures(const DuelController& duel) {
        int shown = 0;
        for (const Node* picture : duel.starWinPosition->Children()) shown += picture->IsActive();
        return shown;
    }
};

TEST_F(ArenaTest, ARefusalNeverPlaysAsADuelAndSpeaksOnlyWhenItHasWords) {
    // The last case sends rounds along with a status of 0: the status decides, and the rounds must
    // not start a duel.
    const struct {
        std::string answer;
        std::string error;
    } cases[] = {
        {R"({"status": "0"})", ""},
        {R"({"status": "0", "message": "Marisol is resting."})", "Marisol is resting."},
        {R"({"status": "0", "message": "Marisol is resting.", "rounds": [{"round": "1", "result": "1"}]})",
         "Marisol is resting."},
    };
    for (const auto& [answer, error] : cases) {
        // Loads the arena anew for each case, with the energy back at 5.
        Arena& arena = EnterAndStand();
        arena.OnPressChallengeButton();
        Answer("arena/get/challenge", answer);
        Step(2);
        // A refusal costs no energy.
        EXPECT_EQ(PlayerData.arenaEnergy, 5) << answer;
        EXPECT_EQ(ErrorShown(), error) << answer;
        // The screen must offer another search and not stay in the one that failed.
        EXPECT_TRUE(arena.duelController->goSearchAgain->IsActive()) << answer;
        EXPECT_FALSE(arena.duelController->goSkipDuel->IsActive()) << answer;
        EXPECT_FALSE(arena.IsSearching()) << answer;
    }
}

TEST_F(ArenaTest, TwoQuickTapsSendOneChallengeAndADuelSpendsItsEnergyAtOnce) {
    Arena& arena = EnterAndStand();
    arena.OnPressChallengeButton();
    // The first challenge has no answer yet, so this tap must be swallowed.
    arena.OnPressChallengeButton();
    Step(2);
    EXPECT_EQ(Sent("arena/get/challenge"), 1);
    Answer("arena/get/challenge", DuelAnswer("+-+", 1));
    // Checked without a step in between: the energy goes when the answer comes, not when the duel
    // ends.
    EXPECT_EQ(PlayerData.arenaEnergy, 4);
    EXPECT_EQ(arena.rightLadyStats.ladyName, "Delphine");
    EXPECT_EQ(arena.duelController->duelData.attackerStarsCount, 2);
}

TEST_F(ArenaTest, AFirstAnswerThatIsAPageUncoversTheArenaAndSaysSo) {
    Enter();
    // A page in place of JSON cannot be read. The cover that hides the arena while it loads has to
    // go all the same, or the player would be stuck behind it.
    Answer("arena/duel", "<html><body>Bad gateway</body></html>");
    Step(3);
    EXPECT_FALSE(gui.IsCovered());
    EXPECT_EQ(ErrorShown(), Translate("arena_error_generic"));
}

TEST_F(ArenaTest, BackAfterADuelBringsTheOpeningScreenBack) {
    Arena& arena = EnterAndStand();
    arena.OnPressChallengeButton();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    arena.duelController->OnSkipButtonClick();
    RunFor(2);
    // The opening panel is away during a duel and its result.
    EXPECT_FALSE(arena.duelStats->IsActive());
    arena.duelController->OnBackToSearchClicked();
    RunFor(1);
    EXPECT_TRUE(arena.duelStats->IsActive());
    EXPECT_TRUE(arena.duelStats->btnChallenge->node->IsActiveInTree());
    EXPECT_TRUE(arena.headerPanel->IsActive());
    EXPECT_EQ(arena.headerPanel->ladyInfoCenter->txtName->Text(), "Vivienne");
    // The opponent of the last duel must be gone from the header, which shows the player alone in
    // the middle.
    EXPECT_FALSE(arena.headerPanel->ladyInfoRight->HasLady());
    arena.OnPressChallengeButton();
    // A second request proves that the button works again and is not still held by the first duel.
    EXPECT_EQ(Sent("arena/get/challenge"), 2);
}

TEST_F(ArenaTest, TheWinnerShowsHerStarsFromTheMiddleAndASkipCountsOnlyThisDuels) {
    Arena& arena = EnterAndStand();
    DuelController& duel = *arena.duelController;
    arena.OnPressChallengeButton();
    Answer("arena/get/challenge", DuelAnswer("+-+", 1));
    AnswerPictures();
    // Long enough for the duel to play to its end without a skip.
    RunFor(20);
    EXPECT_EQ(duel.goLeftStarsParent->ChildCount(), 2);
    EXPECT_EQ(ShownStarPictures(duel), 2);
    const std::vector<Node*> pictures = duel.starWinPosition->Children();
    // Two stars take the outer places and leave the middle one empty, so they stand evenly.
    EXPECT_TRUE(pictures[0]->IsActive() && pictures[2]->IsActive() && !pictures[1]->IsActive());

    // The next opponent's picture is still on its way when she skips.
    duel.OnFindAnotherClicked();
    Answer("arena/get/challenge", DuelAnswer("---", -1, "img/marisol.png"));
    // The skip has to finish a duel that is still waiting for a picture.
    duel.OnSkipButtonClick();
    RunFor(2);
    // The two stars of the last duel are cleared from the left side, and the three lost rounds
    // stand on the right.
    EXPECT_EQ(duel.goLeftStarsParent->ChildCount(), 0);
    EXPECT_EQ(duel.goRightStarsParent->ChildCount(), 3);
    EXPECT_EQ(ShownStarPictures(duel), 3);
}

TEST_F(ArenaTest, ADuelSkippedBeforeItBeganLeavesTheOpeningDelayToTheFirstDuelOnly) {
    Arena& arena = EnterAndStand();
    DuelController& duel = *arena.duelController;
    arena.OnPressChallengeButton();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    // Skipped before any picture has arrived, so the duel itself never began.
    duel.OnSkipButtonClick();
    // The pictures that come late must not start the duel that was skipped.
    AnswerPictures();
    RunFor(5);
    ASSERT_FALSE(duel.IsDuelActive);
    duel.OnFindAnotherClicked();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    // No pictures are answered here, as the opponent is the same. The time is kept short so that a
    // repeated opening delay would show.
    RunFor(0.3);
    EXPECT_TRUE(duel.IsDuelActive) << "the second duel of the visit starts at once";
}

TEST_F(ArenaTest, ADrawAfterAWinShowsItsHeaderAndNoStarsBesideAWinner) {
    Arena& arena = EnterAndStand();
    DuelController& duel = *arena.duelController;
    arena.OnPressChallengeButton();
    // A win comes first, so that its header and stars are there to be left behind by mistake.
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    AnswerPictures();
    duel.OnSkipButtonClick();
    RunFor(2);
    duel.OnFindAnotherClicked();
    Answer("arena/get/challenge", DuelAnswer("+-0", 0));
    AnswerPictures();
    RunFor(20);
    EXPECT_TRUE(duel.goDrawHeader->IsActive());
    EXPECT_FALSE(duel.goWinnerHeader->IsActive());
    EXPECT_EQ(ShownStarPictures(duel), 0);
    // One round each: the stars of the rounds stay on both sides, while those beside a winner are
    // absent.
    EXPECT_TRUE(duel.goLeftStarsParent->IsActive() && duel.goRightStarsParent->IsActive());
}

TEST_F(ArenaTest, TheSameOpponentsPictureIsNotFetchedAgain) {
    Arena& arena = EnterAndStand();
    arena.OnPressChallengeButton();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    AnswerPictures();
    const int pictures = Sent("img/delphine.png");
    arena.duelController->OnSkipButtonClick();
    arena.duelController->OnFindAnotherClicked();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    Step(2);
    EXPECT_EQ(pictures, 1);
    // Still the one request from the first duel, although the second names the same picture.
    EXPECT_EQ(Sent("img/delphine.png"), 1);
}

TEST_F(ArenaTest, TheStatsPanelFollowsThePopularityPanelAndTheBoostersAndAsksAgainOnce) {
    Arena& arena = EnterAndStand();
    DuelStats& stats = *arena.duelStats;
    PopularityStatsTable table;
    table[PopularityStat::Type::Style].total = 80;
    // Stands for the closing of the popularity panel, which hands over its table of totals.
    PopularityNotifications::OnPopularityCloseEvent(table);
    EXPECT_EQ(stats.CurrentPopularityData->totals.style, 80);
    // One request from entering and one from the panel.
    EXPECT_EQ(Sent("arena/duel"), 2);

    arena.OnPressBoostersButton();
    RunFor(1);
    PopularityBoostersController::instance->OnPressClose();
    RunFor(2);
    // Closing the boosters adds exactly one more.
    EXPECT_EQ(Sent("arena/duel"), 3);
}

TEST_F(ArenaTest, AWeakStandingWarnsUntilAStrongerOneComes) {
    Arena& arena = Enter();
    // Two signs in one answer: the weak flag raises the warning, and the car's percentage shows
    // its icon.
    Answer("arena/duel", R"({"popularity_stat_flags": {"weak": "1", "style": "down"},
                             "lady_car_active": {"boost_style_percent": "5"}})");
    Step(2);
    const DuelStats& stats = *arena.duelStats;
    EXPECT_TRUE(stats.imgStatWarning->IsActive());
    EXPECT_TRUE(stats.goCarBoosterIcon->IsActive());
    EXPECT_EQ(stats.leftBoosterType, "style");
    // One stat is down, so just the left booster is offered and the right one has no type.
    EXPECT_EQ(stats.rightBoosterType, "");
    // Asks for the standing again on the same screen, where the old warning has to be taken away.
    arena.GetDuelData();
    Answer("arena/duel", kStanding);
    Step(2);
    EXPECT_FALSE(stats.imgStatWarning->IsActive());
    EXPECT_FALSE(stats.goCarBoosterIcon->IsActive());
}

// The rounds stand whole above the footer, at the place that the layout gives them, and not at its edge.
TEST_F(ArenaTest, TheRoundsOfADuelStandClearOfTheFooter) {
    Arena& arena = EnterAndStand();
    arena.OnPressChallengeButton();
    Answer("arena/get/challenge", DuelAnswer("+++", 1));
    AnswerPictures();
    RunFor(3);
    const Node* rounds = arena.duelController->node->Find("roundSlots");
    ASSERT_TRUE(rounds && rounds->IsActiveInTree());
    const float stageBottom = arena.duelController->node->CanvasBounds().min.y;
    // Measured from the lower edge of the stage; the 8 units keep the slots from merely touching
    // it.
    EXPECT_GT(rounds->CanvasBounds().min.y, stageBottom + 8);
}

// The duel that spends her last energy offers a refill once its experience has flown to the header: the stars would
// cross the offer's title on their way.
TEST_F(ArenaTest, TheOfferOfARefillWaitsForTheRewardsToLand) {
    Arena& arena = EnterAndStand();
    arena.OnPressChallengeButton();
    std::string answer = DuelAnswer("+++", 1);
    // Puts the flag before the last "lady_stats" in the answer; 12 is the length of that name with
    // its quotes. The flag brings the offer, since the player still has energy left here.
    answer.replace(answer.rfind(R"("lady_stats")"), 12, R"("show_refill_popup": true, "lady_stats")");
    Answer("arena/get/challenge", answer);
    AnswerPictures();
    bool hasFlown = false;
    bool isOfferedInFlight = false;
    // Goes frame by frame, because an offer that overlaps the flight even briefly has to be
    // caught.
    for (double time = 0; time < 20; time += kFrame) {
        Step();
        const bool isFlying = RewardAnimations::Instance->IsExperienceIncreaseActive();
        hasFlown = hasFlown || isFlying;
        isOfferedInFlight = isOfferedInFlight || (isFlying && FindAnywhere<NotEnoughEnergyPanel>());
    }
    // Without a flight, the check for an overlap would pass and prove nothing.
    EXPECT_TRUE(hasFlown);
    EXPECT_TRUE(FindAnywhere<NotEnoughEnergyPanel>() != nullptr);
    EXPECT_FALSE(isOfferedInFlight);
}

} // namespace
} // namespace velmora

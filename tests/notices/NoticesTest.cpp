/*
 * Plays server notices through the whole shell: a fake answer to player/get/popup opens a notice,
 * button presses close or leave it, and the requests that follow show whether the chain of notices
 * goes on. Most tests share the Notices fixture, which builds the answers and counts those
 * requests. OpenedItems fills one popup directly, and the NoticeRules tests call the parsing rules
 * without a shell.
 */
#include "base/Strings.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/templates/Templates.h"
#include "notices/achievements/InformPopupAchievementView.h"
#include "notices/level_up/LevelUnlocks.h"
#include "notices/level_up/LevelUpInformPopup.h"
#include "notices/opened_items/EventGiftOpenedItemsPopup.h"
#include "notices/server/contests/GuildDuelResult.h"
#include "notices/server/events/EventBossInformPopup.h"
#include "shell/rewards/RewardAnimations.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// These notices are bare JSON members without outer braces, because Open puts them behind the
// status in one object.
constexpr char kDice[] = R"("type":11,"data":{"event_id":"42","event_type":"dice2"})";
constexpr char kBoss[] =
    R"("type":14,"data":{"event_id":"43","event_type":"boss","event_name":"N","msg":"","state":"start"})";
constexpr char kDuel[] = R"("type":4,"data":{"duels":{"1":{"duel":"9","winner_name":"W"}}})";

struct Notices : ShellTest {
    Notices() {
        PlayerData.token = "token";
        PlayerData.level = 25;
    }

    // Asks for a notice and answers that request with the given members. The half second that
    // follows is part of every later timing in a test.
    void Open(const std::string& members) {
        gui.GetInformPopup();
        Answer("player/get/popup", R"({"status":"1",)" + members + "}");
        RunFor(0.5);
    }

    // Calls the handler directly, so a press works even where a real tap would be blocked, such as
    // during a fade. The button must still exist.
    void Press(std::string_view button) { gui.goScreenSafeAreaContainer->Find(button)->Get<Button>()->onClick(); }
    int Shown() const { return gui.node->Find("noticeContainer")->ChildCount(); }

    bool IsOnScreen(std::string_view text) const {
        return std::ranges::any_of(gui.node->GetAllInChildren<Label>(),
                                   [&](const Label* label) { return label->PlainText() == text; });
    }

    /// Tells each request for a notice that there is none, and counts them.
    int TakeRequests() {
        int count = 0;
        for (FakeHttp::Exchange& exchange : http.sent) {
            // Exchanges already answered are skipped, so requests from an earlier case do not
            // count again.
            if (exchange.isCompleted || !Contains(exchange.request.url, "player/get/popup")) continue;
            exchange.Answer(R"({"status":"0"})");
            ++count;
        }
        return count;
    }
};

// A notice that comes while a reward still flies to the header, as a duel's experience that raised her level, opens
// once the flight has landed: at once, the flight would cross it.
TEST_F(Notices, ANoticeOpensOnceTheRewardsFlyingToTheHeaderHaveLanded) {
    ASSERT_TRUE(RewardAnimations::Instance->IncreaseArenaEnergyAnimation({0, 0}, 5));
    gui.GetInformPopup();
    Answer("player/get/popup", R"({"status":"1","type":8,"data":{}})");
    Step(2);
    EXPECT_EQ(Shown(), 0);
    // The limit of 600 frames makes a flight that never lands fail at the assertion below instead
    // of hanging the run.
    for (int frame = 0; frame < 600 && RewardAnimations::Instance->IsAnyIncreaseActive(); ++frame) Step();
    ASSERT_FALSE(RewardAnimations::Instance->IsAnyIncreaseActive());
    Step(2);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Notices, ASecondCloseNeitherStopsNorDoublesTheChain) {
    // The number is how many requests for a next notice follow the close. The boss notice asks for
    // none.
    const std::pair<const char*, int> cases[] = {
        {R"("type":8,"data":{})", 1},
        {R"("type":13,"content":{"rewards":{"clothes":[]}})", 1},
        {R"("type":16,"data":{"place":3})", 1},
        {kDice, 1},
        {kDuel, 1},
        {kBoss, 0},
    };
    for (const auto& [notice, requests] : cases) {
        Open(notice);
        Press("btnClose");
        // Two frames let the closing begin, so the next press hits a notice that is on its way out
        // but still has its button.
        Step(2);
        Press("btnClose");
        RunFor(1);
        EXPECT_EQ(Shown(), 0) << notice;
        EXPECT_EQ(TakeRequests(), requests) << notice;
    }

    gui.GetGiftsPopup("load_page");
    Answer("gifts/action", R"({"gifts":[{"gift":[]}]})");
    // Here both presses fall in the same frame, with no step between them.
    Press("btnOk");
    Press("btnOk");
    RunFor(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(TakeRequests(), 1);
}

TEST_F(Notices, LeavingForASceneHandsOverWhatItShows) {
    // Each case names the button that leaves, the scene it leads to, and the StaticData field that
    // must hold the id for that scene. The ids match the constants above: 42, 43 and duel 9.
    const std::tuple<const char*, const char*, const char*, const std::string*, const char*> cases[] = {
        {kDice, "btnEnterEvent", "EventDice", &StaticData.currentEventId, "42"},
        {kBoss, "btnEnterEvent", "EventBoss", &StaticData.currentEventId, "43"},
        {kDuel, "btnViewDuel", "Guilds", &StaticData.openDuelOnOpeningGuilds, "9"},
    };
    for (const auto& [notice, button, scene, field, id] : cases) {
        Write(std::string("Scenes/") + scene, "<Node/>");
        Open(notice);
        Press(button);
        // Closing after the leave button must not restart the chain, so no request may be waiting
        // while the scene changes.
        Press("btnClose");
        RunFor(1.5);
        EXPECT_EQ(gui.currentScene, scene);
        EXPECT_EQ(*field, id);
        EXPECT_EQ(TakeRequests(), 0);
        // Completes the arrival and drains any request it causes, so that the next case starts
        // with none pending.
        gui.TransitionToThisScene();
        RunFor(0.5);
        TakeRequests();
    }
}

TEST_F(Notices, AMalformedNoticeLeavesNothingOnScreen) {
    // The members look like those of valid notices but lack what the notice needs: the duels are
    // empty where kDuel has one, and place is 0 where the closing test uses 3.
    for (const char* notice : {R"("type":4,"data":{"duels":{}})", R"("type":5,"data":{"reward":"1"})",
                               R"("type":13,"content":{})", R"("type":16,"data":{"place":0})"}) {
        Open(notice);
        EXPECT_EQ(Shown(), 0) << notice;
    }
}

TEST_F(Notices, ALevelUpHoldsOnForAWhileAndClosesEvenWhenItIsMalformed) {
    int ratingMoments = 0;
    Ports::onRatingMoment.Connect(owner, [&] { ++ratingMoments; });
    Open(R"("type":1,"data":{"level":7})");
    // This press comes half a second in and is not kept for later: the notice is still up 3.5
    // seconds on. Of the two presses after that, only one counts, giving one request and one
    // rating moment.
    Press("btnClose");
    RunFor(3.5);
    EXPECT_EQ(Shown(), 1);
    Press("btnClose");
    Press("btnClose");
    RunFor(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(TakeRequests(), 1);
    EXPECT_EQ(ratingMoments, 1);
}

TEST_F(Notices, ATapDuringTheCelebrationSkipsItAndTheEnergyWarningFollowsTheNotice) {
    Open(R"("type":1,"data":{"level":4,"newPets":true,"newRooms":true,"dollars_won":1,"pageant_energy_won":0,)"
         R"("arena_energy_won":2,"energy_warning_message":"Too much energy"})");
    // A Ref turns false once its object is destroyed, which is how the end of the test sees that
    // the notice is gone.
    const Ref notice = gui.node->GetInChildren<LevelUpInformPopup>();
    const Ref celebration = notice->node->Get<Animator>();
    // With the half second from Open this is about 3 seconds in, and the assertion below makes
    // sure the celebration is still running. Were it over, the press would close the notice
    // instead of skipping ahead.
    RunFor(2.55);
    ASSERT_LT(celebration->NormalisedTime(), 1);
    notice->OnPressCloseButton();
    EXPECT_GE(celebration->NormalisedTime(), 1);
    // The last of seven unlocks was still fading in.
    EXPECT_EQ(Ref(notice->node->Find("unlocked_room"))->Get<Group>()->Alpha(), 1);
    RunFor(1);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(IsOnScreen("Too much energy"));

    notice->OnPressCloseButton();
    RunFor(1);
    EXPECT_FALSE(notice);
    EXPECT_TRUE(IsOnScreen("Too much energy"));
}

TEST_F(Notices, ATapOnABannerOpensItsStageAndTakesAllBannersAway) {
    // A minimal template is enough here, as the test only checks that a panel opens.
    Write("Prefabs/Home/AchievementsWindow", R"(<Use template="Kit/Dialogs/Panel" controller="PanelController"/>)");
    for (const char* stage : {"7", "8"}) gui.ParseAchievementsData(Json::Object{{"quest_id", stage}});
    // Index 1 is the second banner, so stage 8 must be the one opened and not simply the first or
    // oldest.
    gui.node->GetAllInChildren<InformPopupAchievementView>().at(1)->node->Get<Button>()->onClick();
    EXPECT_EQ(StaticData.openSpecificAchievementID, "8");
    EXPECT_NE(gui.CurrentOpenedPanel(), nullptr);
    EXPECT_EQ(Shown(), 0);
}

struct OpenedItems : ShellTest {
    // The popup must stay declared before warnings, which is looked up inside it; members are
    // initialised in order of declaration.
    EventGiftOpenedItemsPopup& popup =
        *Templates::Create<EventGiftOpenedItemsPopup>("Prefabs/Panels/OpenedItems", gui.panelContainer);
    const Label& warnings = *popup.node->Find("txtWarningMessages")->Get<Label>();

    std::vector<Node*> Thumbs() const { return popup.node->Find("container")->Children(); }
};

TEST_F(OpenedItems, EveryWarningLineEndsWithABreak) {
    const struct {
        const char* warnings;
        bool shown;
        std::string text;
    } cases[] = {
        {"null", false, ""},
        {"[]", false, ""},
        {R"(["Your wardrobe is full."])", true, "Your wardrobe is full.\n"},
        {R"(["One", "Two"])", true, "One\nTwo\n"},
    };
    for (const auto& [given, shown, text] : cases) {
        popup.Open(Json::Parse(R"([{"type":"4","amount":"5"}])"), Json::Parse(given));
        EXPECT_EQ(warnings.node->IsActive(), shown) << given;
        EXPECT_EQ(warnings.Text(), text) << given;
    }
}

TEST_F(OpenedItems, ArenaEnergyIsShownWholeAndThePageantsSmaller) {
    // The items come as an object instead of a list, and their order is kept: a is the first
    // thumb. Only energy_type 1 is drawn at full scale; the entry without a type gets 0.89.
    popup.Open(Json::Parse(R"({"a":{"type":"23","energy_type":"1","amount":"3"},"b":{"type":"23","amount":"3"}})"));
    ASSERT_EQ(Thumbs().size(), 2u);
    EXPECT_EQ(Thumbs()[0]->Find("imgThumb")->Scale(), Vec2(1, 1));
    EXPECT_EQ(Thumbs()[1]->Find("imgThumb")->Scale(), Vec2(0.89f, 0.89f));
}

TEST(NoticeRules, ALevelOpensItsFeaturesThenPetsThenRooms) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(LevelUnlocks(Json::Parse(R"({"level":"10","newRooms":true,"newPets":"TRUE"})")),
              (Names{"party_center", "archive", "pet", "unlocked_room"}));
    // Level 7 brings no feature of its own, and the text "1" does not count as true for newPets,
    // whereas "TRUE" and a plain true do above.
    EXPECT_EQ(LevelUnlocks(Json::Parse(R"({"level":"7","newPets":"1"})")), Names{});
}

TEST(NoticeRules, TheBossMessageKeepsOnlyItsLineBreaks) {
    // Both spellings of the break become a newline and the bold tags vanish, but a "<" that opens
    // no tag stays in the text.
    EXPECT_EQ(EventBossInformPopup::PlainText("one<br/>two <b>three</b><br />1 < 2"), "one\ntwo three\n1 < 2");
}

TEST(NoticeRules, ADuelWithoutAWinnerIsLostAndMayCostNoFame) {
    const auto duel = GuildDuelResult::Parse(Json::Parse(R"({"duel":1,"winner_name":"W","trophy":false})"), "");
    EXPECT_FALSE(duel.hasWon);
    EXPECT_FALSE(duel.fame);
    EXPECT_FALSE(duel.trophyId);
}

} // namespace
} // namespace velmora

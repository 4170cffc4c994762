#include "support/shell/ShellTest.h"
#include "core/ports/AdsPort.h"
#include "core/ports/ChatPort.h"
#include "core/ports/PaymentsPort.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/input/HitTest.h"
#include "shell/SoundManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "shell/hud/HeaderBar.h"
#include "shell/rewards/RewardAnimations.h"
#include "shell/rewards/SpendingBurst.h"
#include "support/engine/Fingers.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/texts/NotificationOnScreen.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

/// Stands in for a higher layer's view, and notes what it was opened with.
class ViewSpy : public Component,
                public Receiver<NotEnoughRequest>,
                public Receiver<ServerNotice>,
                public Receiver<AchievementsNotice> {
public:
    // Static, because a test does not hold the views that the shell creates; the fixture empties
    // it before each test.
    static inline Names heard;

private:
    void Receive(const NotEnoughRequest& request) override { Hear(std::to_string(request.missing)); }
    void Receive(const ServerNotice& notice) override { Hear(notice.data.Serialize()); }
    void Receive(const AchievementsNotice& stages) override { Hear(stages.at(0).descriptionShortTag); }
    // The node's name tells which view was opened, since every one of them is the same spy: a
    // request missing 1 that reaches the Dollars view is noted as "Dollars 1".
    void Hear(const std::string& what) { heard.push_back(node->name + " " + what); }
};

REGISTER_COMPONENT(ViewSpy);

class Shell : public ShellTest {
protected:
    Shell() {
        for (const char* scene : {"A", "B", "C", "Login"}) Write(std::string("Scenes/") + scene, "<Node/>");
        for (const char* view : {"Panels/NotEnough/Dollars", "Panels/NotEnough/Diamonds", "InformPopups/LevelUp",
                                 "InformPopups/LeagueWon", "InformPopups/EventBossInformPopup",
                                 "InformPopups/GiftItemInformPopup", "InformPopups/AchievementsCompleted"}) {
            Write(std::string("Prefabs/") + view, "<ViewSpy/>");
        }
        ViewSpy::heard.clear();
        PlayerData.token = "token";
    }

    // Makes complete changes one after another: half a second for the scene to arrive behind the
    // cover, then the call that lifts the cover, and half a second more for the lift.
    void Visit(const Names& scenes) {
        for (const std::string& scene : scenes) {
            gui.TransitionToNextScene(scene);
            RunFor(0.5);
            gui.TransitionToThisScene();
            RunFor(0.5);
        }
    }

    // Takes the lines and leaves the list empty, so that each case of a loop is compared with its
    // own lines alone.
    static Names Heard() { return std::exchange(ViewSpy::heard, {}); }
};

TEST_F(Shell, BackLosesNoHistoryUnlessThePlayerMoves) {
    Visit({"A", "B", "C"});
    gui.onExitCurrentSceneAction = {owner, [] {}};
    gui.BackButtonClicked();
    // The timeline holds the scenes left behind and not the current one. With an exit action set,
    // the press goes to that action, C stays and nothing is taken off.
    EXPECT_EQ(StaticData.scenesTimeline, (Names{"A", "B"}));

    gui.onExitCurrentSceneAction = {};
    gui.BackButtonClicked();
    // The second press falls while the first change is still under way and must do nothing; if it
    // counted, the player would land in A with no history left.
    gui.BackButtonClicked();
    RunFor(0.5);
    EXPECT_EQ(gui.currentScene, "B");
    EXPECT_EQ(StaticData.scenesTimeline, Names{"A"});
}

TEST_F(Shell, NeitherAPromptNorARunningLoadKeepsThePlayerFromLogin) {
    Visit({"A"});
    Names asked;
    Names cleanedUpFor;
    gui.onLeavingScene.Connect(owner, [&](const std::string& scene) { cleanedUpFor.push_back(scene); });
    gui.onExitCurrentSceneAction = {owner, [&](const std::string& scene, bool) { asked.push_back(scene); }};
    Visit({"B", "Login"});
    EXPECT_EQ(gui.currentScene, "Login");
    // The change to B is held back by the prompt and so cleans nothing up, whereas Login goes
    // ahead unasked. That leaves one name in each list, and the leaving signal carries the scene
    // being gone to.
    EXPECT_EQ(asked, Names{"B"});
    EXPECT_EQ(cleanedUpFor, Names{"Login"});

    Visit({"A"});
    gui.TransitionToNextScene("B");
    // No time runs after B is requested, so Login has to win over a change that has only just
    // begun.
    Visit({"Login"});
    EXPECT_EQ(gui.currentScene, "Login");
}

TEST_F(Shell, TheCoverIgnoresTheOldSceneAndDoesNotWaitForAMissingOne) {
    Visit({"A"});
    // No scene is written under this name. The cover has to stay down, as nothing would arrive to
    // lift it, and A must not be put in the history.
    gui.TransitionToNextScene("Nowhere");
    EXPECT_FALSE(gui.IsCovered());
    EXPECT_TRUE(StaticData.scenesTimeline.empty());

    gui.TransitionToNextScene("B");
    // Called at once, while A is still the current scene, so it must not count as B reporting
    // itself ready: B arrives later and the cover is still up.
    gui.TransitionToThisScene();
    RunFor(0.5);
    EXPECT_EQ(gui.currentScene, "B");
    EXPECT_TRUE(gui.IsCovered());
}

TEST_F(Shell, AChangeBegunAsTheCoverStartsToLiftKeepsItUpAndArrives) {
    Visit({"A"});
    gui.TransitionToNextScene("B");
    RunFor(0.5);
    // A frame in which no time passed, as while the game waits on an answer: the cover has not moved yet.
    Step(1, 0);
    gui.TransitionToThisScene();
    // No frame runs between the lift and this change, so the lift has to be called off; otherwise
    // C would arrive in plain sight.
    gui.TransitionToNextScene("C");
    RunFor(0.5);
    EXPECT_EQ(gui.currentScene, "C");
    EXPECT_TRUE(gui.IsCovered());
}

TEST_F(Shell, UnderTheCoverOnlyItsOwnCircleTurnsWhileARequestStillHoldsTheTaps) {
    // The face is the visible part of the indicator. Under the cover it alone is switched off,
    // while loadingCircle around it stays active for the request still pending.
    const Node& face = *gui.node->Find("loadingCircleFace");
    Visit({"A"});
    gui.ShowLoadingIndicator();
    RunFor(0.1);
    EXPECT_TRUE(face.IsActiveInTree());
    // A request that the next scene sends as it arrives behind the cover.
    gui.TransitionToNextScene("B");
    RunFor(0.5);
    gui.ShowLoadingIndicator();
    RunFor(0.1);
    EXPECT_FALSE(face.IsActiveInTree());
    EXPECT_TRUE(gui.loadingCircle->IsActiveInTree());
    gui.TransitionToThisScene();
    RunFor(1);
    // The request has not been cleared, so its circle shows again once the cover has gone.
    EXPECT_TRUE(face.IsActiveInTree());
    gui.LoadingIndicatorClear();
}

TEST_F(Shell, TheBarsTakeNoTapsUnderTheCoverUnlessItStays) {
    // TapPoint gives an empty result when the button cannot be tapped, so this asks whether a
    // finger would really get through to the footer.
    const auto takesTaps = [this] { return TapPoint(*gui.Footer->rectCityButton).has_value(); };
    Visit({"A"});
    EXPECT_TRUE(takesTaps());
    gui.TransitionToNextScene("B");
    EXPECT_FALSE(takesTaps());
    // B never reports itself ready in this test, so the cover stays. Taps are still refused after
    // 2 seconds and accepted after 6, which puts the limit somewhere between.
    RunFor(2);
    EXPECT_FALSE(takesTaps());
    RunFor(4);
    EXPECT_TRUE(takesTaps());
}

TEST_F(Shell, AMessageShowsOverTheDialogsJustUnderTheHeaderClearOfTheTabBar) {
    Visit({"A"});
    gui.ShowNotification("The booster is yours!");
    Node& toast = *gui.node->GetInChildren<NotificationOnScreen>(Search::All)->node;
    // A later sibling is drawn over an earlier one. The indices can be compared only because both
    // nodes have the same parent, which the next check makes sure of.
    EXPECT_GT(toast.SiblingIndex(), gui.dialogContainer->SiblingIndex());
    EXPECT_EQ(toast.Parent(), gui.dialogContainer->Parent());
    const Rect header = gui.Header->node->CanvasBounds();
    const Rect footer = gui.Footer->node->CanvasBounds();
    // The waits add up, so the box is looked at 0.1, 1.1 and 3.6 seconds after the message.
    for (const double seconds : {0.1, 1.0, 2.5}) {
        RunFor(seconds);
        const Rect box = toast.Find("notificationText")->Parent()->CanvasBounds();
        EXPECT_FALSE(box.Overlaps(header)) << seconds;
        EXPECT_FALSE(box.Overlaps(footer)) << seconds;
        // The smaller of the distances below and above the header, so the box may be on either
        // side: a header ending at 600 over a box topping out at 590 leaves a gap of 10.
        const float gap = std::min(std::abs(header.min.y - box.max.y), std::abs(box.min.y - header.max.y));
        EXPECT_LT(gap, box.Height()) << "within the title band of a panel, " << seconds;
    }
}

TEST_F(Shell, BackClosesAPanelThatAFeatureOpenedByItself) {
    Visit({"A", "B"});
    // Added straight to the container, without any opening call of the gui, so the back button has
    // to find the panel on its own.
    const Ref<PanelController> panel = gui.panelContainer->AddChild()->Add<PanelController>();
    bool hasHeardClose = false;
    panel->onStartHide.Connect(owner, [&] { hasHeardClose = true; });
    panel->Open();
    gui.BackButtonClicked();
    RunFor(0.5);
    // The reference turns empty when the panel is destroyed, which is why the closing is noted in
    // a local flag. The scene is still B although A is in the history: one press closes the panel
    // and goes no further.
    EXPECT_FALSE(panel);
    EXPECT_TRUE(hasHeardClose);
    EXPECT_EQ(gui.currentScene, "B");
}

TEST_F(Shell, TheTutorialHoldsBackBackAndPromptsAndEndsAtLogin) {
    struct : TutorialPort {
        bool Exists() const override { return exists; }
        void Destroy() override { exists = false; }
        bool exists = true;
    } tutorial;
    Visit({"A", "B"});
    Ports::tutorial.Bind(owner, tutorial);
    TutorialData.isEnabled = true;
    gui.BackButtonClicked();
    EXPECT_FALSE(gui.IsCovered());

    gui.onExitCurrentSceneAction = {owner, [] {}};
    // With the tutorial running the exit action does not hold the change back: it begins at once
    // and the flag stays up until the new scene reports itself ready.
    gui.TransitionToNextScene("C");
    EXPECT_TRUE(TutorialData.isChangingScenes);
    RunFor(0.5);
    gui.TransitionToThisScene();
    EXPECT_FALSE(TutorialData.isChangingScenes);
    Visit({"Login"});
    EXPECT_FALSE(tutorial.exists);
    Ports::tutorial.Unbind();
}

TEST_F(Shell, TheChatOpensAtItsLevelAndComesBackAfterAPauseEvenIfItFailedToConnect) {
    struct : ChatPort {
        void Connect() override {
            calls.push_back("connect");
            // Thrown after the call is noted, so the list shows that the view opens all the same
            // and that a new connection is tried later.
            throw std::runtime_error("no network");
        }
        void CloseChatConnection() override { calls.push_back("close"); }
        void OpenChatView() override { calls.push_back("open"); }
        Names calls;
    } chat;
    Ports::chat.Bind(owner, chat);
    gui.OnChatClick();
    PlayerData.level = 4;
    gui.OnChatClick();
    engine.Pause();
    engine.Resume();
    // The first click, at the starting level, adds nothing. The click at level 4 gives "connect"
    // and "open", the pause gives "close" and the resume gives the last "connect".
    EXPECT_EQ(chat.calls, (Names{"connect", "open", "close", "connect"}));
    Ports::chat.Unbind();
}

TEST_F(Shell, AStartedPurchaseReconnectsTheStoreAtEveryChangeButToLogin) {
    struct : PaymentsPort {
        void Init() override { ++connections; }
        int connections = 0;
    } payments;
    Ports::payments.Bind(owner, payments);
    Visit({"A"});
    StaticData.IapPurchaseStarted = true;
    Visit({"B", "Login"});
    // The visit to A comes before the purchase starts and the one to Login is exempt, so only the
    // change to B counts.
    EXPECT_EQ(payments.connections, 1);
    Ports::payments.Unbind();
}

TEST_F(Shell, GiftsShowOnlyWhenThereAreSome) {
    // An answer without a status still shows its gifts; a status of 0 or an empty list shows
    // nothing.
    const std::pair<const char*, Names> cases[] = {
        {R"({"gifts":[1]})", {"GiftItemInformPopup [1]"}},
        {R"({"status":"1","gifts":[]})", {}},
        {R"({"status":"0","gifts":[1]})", {}},
    };
    for (const auto& [answer, opened] : cases) {
        gui.GetGiftsPopup("load_page");
        Answer("gifts/action", answer);
        EXPECT_EQ(Heard(), opened) << answer;
    }
}

TEST_F(Shell, ATemporaryFrameRateGivesWayToTheLastingOne) {
    gui.SetPerformance(Performance::Slow);
    gui.SetPerformance(Performance::High, 3);
    // The shorter request must not cut the longer one short: the rate is still 60 at 2.9 seconds
    // and falls back to the lasting 20 by 3.1.
    gui.SetPerformance(Performance::High, 1);
    RunFor(2.9);
    EXPECT_EQ(Time::FrameCap(), 60);
    RunFor(0.2);
    EXPECT_EQ(Time::FrameCap(), 20);
}

TEST_F(Shell, AListThatThePlayerMovesRaisesTheFrameRateUntilItRests) {
    // The content is ten times as high as the view, so the drag has somewhere to scroll to.
    Write("List", R"(<ScrollView size="400"><Node anchor="top-fill" height="4000"/></ScrollView>)");
    Node* list = Templates::Create("List", gui.dialogContainer);
    RunFor(5);
    EXPECT_EQ(Time::FrameCap(), 30);
    Fingers{[this] { Step(); }}.Drag(list, {0, 200});
    EXPECT_EQ(Time::FrameCap(), 60);
    RunFor(5);
    EXPECT_EQ(Time::FrameCap(), 30);
}

TEST_F(Shell, APauseIsMeasuredByAClockThatTheTimeZoneDoesNotMove) {
    Visit({"A"});
    engine.Pause();
    clock.Advance(119);
    // Were local time used, this pause would measure 119 + 3600 = 3719 seconds and sign the player
    // out, while the next would measure 120 - 3600 = -3480 and keep her in. By the true clock the
    // session survives 119 seconds and ends at 120.
    clock.utcOffset += 3600;
    engine.Resume();
    EXPECT_EQ(PlayerData.token, "token");

    engine.Pause();
    clock.Advance(120);
    clock.utcOffset -= 3600;
    engine.Resume();
    Step();
    EXPECT_EQ(PlayerData.token, "");
    EXPECT_EQ(gui.currentScene, "Login");
    EXPECT_EQ(StaticData.reloginCurrentScene, "A");
}

TEST_F(Shell, LogoutKeepsOnlyAGuestsWayBackAndDropsLateAnswers) {
    Visit({"A"});
    platform.preferences.SetInt("isGuestAccount", 1);
    // Each credential is stored with its own key as its value, so finding "password" under
    // lastGuestPassword shows which one was carried over.
    for (const char* key : {"username", "password", "perishable_token"}) platform.credentials.SetString(key, key);
    // Leaves a request pending over the logout. Its answer comes afterwards and must not give 5
    // dollars to whoever is signed in next.
    gui.UpdatePlayerResources();
    gui.Logout();
    Answer("player/get/stats", R"({"dollars":"5"})");

    EXPECT_EQ(PlayerData.dollars, 0);
    EXPECT_EQ(platform.credentials.GetString("lastGuestPassword"), "password");
    EXPECT_FALSE(platform.credentials.HasKey("password") || platform.credentials.HasKey("perishable_token"));
    EXPECT_FALSE(platform.preferences.HasKey("isGuestAccount"));
}

TEST_F(Shell, ASpendingThatIsNotCoveredOffersWhatIsMissing) {
    PlayerData.dollars = 100;
    PlayerData.emeralds = 4;
    PlayerData.diamonds = 6;
    // Currencies go by number or by name in any case. The second is paid from emeralds and
    // diamonds together, so 4 + 6 covers 10 and falls 1 short of 11; the third is paid from
    // diamonds alone, so 9 lacks 3. A currency that is not known, such as "5", passes without an
    // offer.
    const std::tuple<const char*, int, Names> cases[] = {
        {"1", 100, {}},
        {"DOLLARS", 101, {"Dollars 1"}},
        {"2", 10, {}},
        {"emeraldsdiamonds", 11, {"Diamonds 1"}},
        {"3", 9, {"Diamonds 3"}},
        {"", 999, {}},
        {"5", 999, {}},
    };
    for (const auto& [currency, amount, offers] : cases) {
        EXPECT_EQ(gui.ValidateSpendingCurrency(currency, amount), offers.empty()) << currency;
        EXPECT_EQ(Heard(), offers) << currency;
    }
}

TEST_F(Shell, ANoticeOpensByItsType) {
    // The type may be text or a number. The view gets the data when there is some and otherwise
    // the whole answer. Unlike with the gifts, an answer without a status opens nothing.
    const std::pair<const char*, Names> cases[] = {
        {R"({"status":"1","type":"1","data":{"level":2}})", {R"(LevelUp {"level":2})"}},
        {R"({"status":"1","type":16})", {R"(LeagueWon {"status":"1","type":16})"}},
        {R"({"status":"1","type":"14","data":{}})", {}},
        {R"({"status":"1","type":"2"})", {}},
        {R"({"status":"0","type":"1"})", {}},
        {R"({"type":"1"})", {}},
    };
    for (const auto& [answer, opened] : cases) {
        gui.GetInformPopup();
        Answer("player/get/popup", answer);
        EXPECT_EQ(Heard(), opened) << answer;
    }
}

TEST_F(Shell, TheAchievementNoticeComesBackAfterItHasGone) {
    gui.ParseAchievementsData(Json::Parse(R"({"description_short":"text","description_short_tag":"first"})"));
    // Destroyed at once, so the second notice cannot reuse this view and a new one has to be
    // created. That notice has no tag either, so its plain description is shown in place of one.
    FindAnywhere<ViewSpy>()->node->DestroyNow();
    gui.ParseAchievementsData(Json::Parse(R"({"description_short":"second"})"));
    EXPECT_EQ(Heard(), (Names{"AchievementsCompleted first", "AchievementsCompleted second"}));
}

TEST_F(Shell, FlagsCountAchievementsAndRenewTheChatsCredentials) {
    Visit({"A"});
    Answer("home/notifications/all", R"({"unclaimed_achievements_info":{"1":"0","2":"3","5":"1","6":"x"}})");
    // Only entries above zero count: "3" and "1" do, while "0" and the unreadable "x" do not.
    EXPECT_EQ(StaticData.unnclaimedAchievementsCount, 2);
    Answer("chat/get/token", R"({"timestamp":"77","hash":"h"})");
    EXPECT_EQ(StaticData.chatSockConnectionTimestamp, 77);
}

TEST_F(Shell, WhatWaitsForAFlightRunsOnceEvenWithoutAParticle) {
    RewardAnimations& flights = *RewardAnimations::Instance;
    EXPECT_FALSE(flights.IncreaseDollarsAnimation({}, 10)) << "the header is hidden";
    Visit({"A"});
    // An amount of 1 makes no particle, as the DollarBursts test shows, so no hit can ever run the
    // action; 1000 makes several, and the action must still run just once.
    for (const int amount : {1, 1000}) {
        int runs = 0;
        ASSERT_TRUE(flights.IncreaseDollarsAnimation({}, amount));
        flights.dollarsAnimation->AddOrInvokeOnFirstHitAction({owner, [&] { ++runs; }});
        EXPECT_EQ(runs, 0);
        RunFor(3);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(flights.IsDollarsIncreaseActive());
    }
}

TEST_F(Shell, TheSheetsEnergyIsCurrentAtOnceWhileEachCounterWaitsForItsOwnFlight) {
    Visit({"A"});
    RewardAnimations& flights = *RewardAnimations::Instance;
    const auto text = [&](const char* name) { return gui.extendedHeader->node->Find(name)->Get<Label>()->Text(); };
    PlayerData.arenaEnergy = PlayerData.beauty_pageant_energy = 5;
    PlayerData.maxArenaEnergy = PlayerData.beauty_pageant_max_energy = 30;
    gui.PopulateHud();
    RunFor(1.5);

    ASSERT_TRUE(flights.IncreaseArenaEnergyAnimation({}, 20));
    PlayerData.arenaEnergy = PlayerData.beauty_pageant_energy = 25;
    gui.PopulateHud();
    EXPECT_EQ(text("txtArenaEnergyAmount"), "25/30");
    EXPECT_EQ(text("txtBeautyPageantEnergyAmount"), "25/30");
    // GetEndNumber is the figure a counter is rolling towards. The pageant's moves to 25 at once,
    // while the arena's stays at 5 until its flight is over.
    EXPECT_EQ(gui.Header->txtBeautyPageantEnergy->GetEndNumber(), 25) << "no flight of its own";
    EXPECT_EQ(gui.Header->txtArenaEnergy->GetEndNumber(), 5) << "its particles are still under way";
    RunFor(3);
    EXPECT_EQ(gui.Header->txtArenaEnergy->GetEndNumber(), 25);
}

// Her first figures after a sign-in stand in the header from the first frame: a roll from nothing would pass through
// another player's. Later changes roll, and the next sign-in starts afresh.
TEST_F(Shell, TheHeaderShowsHerFirstFiguresAtOnceAndRollsTheChanges) {
    Visit({"A"});
    const auto shown = [&](RollingNumberEffect& counter) { return counter.node->Get<Label>()->Text(); };
    const auto signIn = [&](int level, int dollars, int diamonds) {
        PlayerData.level = level;
        PlayerData.dollars = dollars;
        PlayerData.diamonds = diamonds;
        gui.PopulateHud();
        Step();
    };
    signIn(25, 48250, 1450);
    EXPECT_EQ(shown(*gui.Header->txtDollars), "48,250");
    EXPECT_EQ(shown(*gui.Header->txtDiamonds), "1,450");
    EXPECT_EQ(shown(*gui.Header->node->Find("txtLevel")->Get<RollingNumberEffect>()), "25");

    PlayerData.dollars = 50000;
    gui.PopulateHud();
    Step();
    EXPECT_NE(shown(*gui.Header->txtDollars), "50,000") << "a change rolls";
    RunFor(1.5);
    EXPECT_EQ(shown(*gui.Header->txtDollars), "50,000");

    // Makes the next figures count as first ones; without it the header would roll from 50,000
    // down to 7,719 in front of the new player.
    gui.Header->SetHudToDefaultState();
    signIn(3, 7719, 231);
    EXPECT_EQ(shown(*gui.Header->txtDollars), "7,719");
    EXPECT_EQ(shown(*gui.Header->node->Find("txtLevel")->Get<RollingNumberEffect>()), "3");
}

TEST(DollarBursts, GrowSlowly) {
    // From 100 to 1,000,000 the amount grows ten thousand times but the particles only from 12 to
    // 35; the largest int checks that nothing overflows on the way to 50.
    for (const auto [amount, count] : {std::pair{1, 0}, {2, 2}, {100, 12}, {1'000'000, 35}, {INT32_MAX, 50}}) {
        EXPECT_EQ(DollarParticleCount(amount), count);
    }
    // Nothing spent, or less than nothing, has no burst; the size jumps from 1 to 50 exactly at
    // 10,000.
    for (const auto [spent, size] : {std::pair{-5, 0}, {0, 0}, {9999, 1}, {10'000, 50}}) {
        EXPECT_EQ(DollarSpendingSize(spent), size);
    }
}

TEST_F(Shell, TheHeaderOffersAVideoAfterItsCooldownAndPaysForIt) {
    struct : AdsPort {
        // Refuses at first and allows a video once 3 seconds have passed, so the shortcut has to
        // appear while the sheet is already open.
        bool CanWatchAd(AdRewardsType) override { return Time::SinceStart() > 3; }
        int64_t TimeToNextWatch(AdRewardsType) override { return 3; }
        int GetRewardAmount(AdRewardsType) override { return 250; }
        void ShowRewardedVideo(AdRewardsType, Callback<bool> onFinish) override { onFinish(true); }
    } ads;
    Ports::ads.Bind(owner, ads);
    Visit({"A"});
    gui.extendedHeader->OnHeaderClick(HeaderView::Dollars);
    const Node& shortcut = *gui.extendedHeader->node->Find("objWatchAd");
    RunFor(5);
    EXPECT_EQ(shortcut.Find("txtAdInfo")->Get<Label>()->Text(), "+250");
    EXPECT_TRUE(shortcut.IsActiveInTree());

    shortcut.GetInChildren<Button>()->onClick();
    EXPECT_EQ(PlayerData.dollars, 250);
    RunFor(3);
    EXPECT_FALSE(gui.extendedHeader->IsExtendedHeaderActive());
}

TEST_F(Shell, MusicThatStartsWhileItIsOffWaitsToBeTurnedOn) {
    SoundManager& sound = *SoundManager::instance;
    sound.StartMusic("Sounds/Ambient");
    RunFor(0.5);
    sound.TurnMusicOff();
    // Asked for while the music is off: it must stay silent, yet be remembered, so that turning
    // the music on brings up this theme and not the ambient clip from before.
    sound.PlayDefaultMusic();
    RunFor(2);
    EXPECT_EQ(sound.MusicAudioSource->Volume(), 0);

    sound.TurnMusicOn();
    RunFor(1.1);
    EXPECT_EQ(sound.MusicAudioSource->Clip(), "Music/Theme");
    EXPECT_EQ(sound.MusicAudioSource->Volume(), 0.5f);
    sound.StopMusic();
    RunFor(1.1);
    EXPECT_EQ(sound.MusicAudioSource->Clip(), "");
}

TEST_F(Shell, MusicStoppedHalfWayInFadesOutFromItsOwnLevel) {
    SoundManager& sound = *SoundManager::instance;
    sound.TurnMusicOn();
    sound.StartMusic("Music/Theme");
    RunFor(0.3);
    EXPECT_LT(sound.MusicAudioSource->Volume(), 0.25f);
    sound.StopMusic();
    RunFor(0.05);
    // The fade-out begins at the music's full level of 0.5 and not at the point the fade-in had
    // reached, so just after the stop the volume is above 0.4 although it was below 0.25.
    EXPECT_GT(sound.MusicAudioSource->Volume(), 0.4f);
    RunFor(1.1);
    EXPECT_EQ(sound.MusicAudioSource->Clip(), "");
}

} // namespace
} // namespace velmora

/*
 * Opens developer screens from their scene templates and drives them by calling their handlers and
 * filling in their fields. Open puts a screen under the root and runs a frame; after that a test
 * alternates calls with Step or RunFor, since tweens, downloads and conversion rounds move on with
 * the frames. Results are read from the nodes and components, or from the log lines that the
 * fixture's inbox gathers.
 */
#include <gtest/gtest.h>

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "devtools/LogInbox.h"
#include "devtools/MyConsole.h"
#include "devtools/demos/PartsRotator.h"
#include "devtools/demos/SceneOneDemo.h"
#include "devtools/demos/SceneTwoDemo.h"
#include "devtools/test_screens/ChatTest.h"
#include "devtools/test_screens/TestCache.h"
#include "devtools/test_screens/TestWebp.h"
#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using namespace std::string_literals;

class TestScreens : public ShellTest {
protected:
    template <class T>
    Ref<T> Open(const std::string& scene) {
        Ref<T> screen(Templates::Create<T>("Scenes/" + scene, Root()));
        // One frame passes before the caller gets the screen, so that its start code has run by
        // then.
        Step();
        return screen;
    }

    // Takes the lines out of the inbox, so a test can also call this just to drop what has been
    // logged so far.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (auto& [level, line] : inbox.Take()) lines.push_back(line);
        return lines;
    }

    LogInbox inbox;
};

TEST_F(TestScreens, TheHedgehogKeepsItsLastThreeFramesBackwardsAndTheSecondScreenComesOnTheFifthLoop) {
    const Ref demo = Open<SceneOneDemo>("AnimatorDemoOne");
    const Ref hedgehog = Root()->Find("hedgehog")->Get<BetweenSprites>();
    // A copy, because the demo replaces the hedgehog's own list in its first loop.
    const std::vector<SpritePtr> frames = hedgehog->Sprites;
    const Ref secondScreen = Root()->Find("secondScreen")->Get<BetweenColor>();

    demo->OnHedgehogLoopEnter();
    EXPECT_EQ(hedgehog->Sprites, (std::vector{frames[5], frames[4], frames[3]}));
    // The call above was loop 1, so this stops one loop short of the second screen. For the fifth
    // loop it makes calls 2, 3 and 4, and the call further down is the fifth.
    for (int loop = 2; loop < SceneOneDemo::kLoopsBeforeSecondScreen; ++loop) demo->OnHedgehogLoopEnter();
    EXPECT_EQ(hedgehog->Sprites, (std::vector{frames[5], frames[4], frames[3]})) << "three frames are not cut again";
    Step(3);
    EXPECT_EQ(secondScreen->Factor, 0);

    demo->OnHedgehogLoopEnter();
    Step(3);
    EXPECT_GT(secondScreen->Factor, 0);
}

TEST_F(TestScreens, TheCarouselTurnedTwiceTheSameWayBringsTheFirstObjectBack) {
    Open<SceneTwoDemo>("AnimatorDemoTwo");
    const Ref rotator = Root()->GetInChildren<PartsRotator>(Search::All);
    const Node* middle = Root()->Find("MiddlePoint");
    const Node* first = Root()->Find("firstObject");
    for (int turn = 0; turn < 2; ++turn) {
        rotator->RotateRight();
        RunFor(0.5);
        // After the first turn the second object is in the middle, after the next one the first is
        // back.
        EXPECT_EQ(rotator->isFirstInMiddle, turn == 1);
        EXPECT_NE(rotator->isFirstInMiddle, rotator->isSecondInMiddle);
    }
    EXPECT_EQ(first->WorldPosition(), middle->WorldPosition());
}

TEST_F(TestScreens, SwitchingSchemesThereAndBackLeavesTheAddresses) {
    const Ref test = Open<TestCache>(TestCache::kScene);
    EXPECT_EQ(test->URLS.size(), 25u);
    // Puts a known host before the part from "img/" on, so that the test depends on no configured
    // address. An address without "img/" would make substr throw.
    for (std::string& url : test->URLS) url = "https://assets.test/" + url.substr(url.find("img/"));
    const std::vector<std::string> before = test->URLS;
    test->onHttpClick();
    EXPECT_TRUE(test->URLS.front().starts_with("http://assets.test/img/"));
    test->onHttpsClick();
    EXPECT_EQ(test->URLS, before);
}

TEST_F(TestScreens, ADownloadTestLogsOnceTheLastPictureHasCome) {
    const Ref test = Open<TestWebp>("TestWebp");
    const std::string png = *Assets::Read("Devtools/Rose.png");
    Root()->Find("inputTestRuns")->Get<InputField>()->SetText("5");
    test->TestDownloadPNG();
    EXPECT_FALSE(ServerData.enabled_etag_cache);
    Step();
    // Drops the lines logged while starting, so that the counts below concern the downloads alone.
    LogLines();
    for (int run = 1; run <= 5; ++run) {
        Answer("sparkle.png", png);
        Step(2);
        const auto results =
            std::ranges::count_if(LogLines(), [](auto& line) { return line.starts_with("Downloads"); });
        // Five runs were asked for, so the first four answers must bring no result line and the
        // fifth exactly one.
        EXPECT_EQ(results, run == 5 ? 1 : 0) << run;
    }
}

TEST_F(TestScreens, AConversionTestTimesAHundredRoundsAndSkipsAPictureTooLargeForThePool) {
    const Ref test = Open<TestWebp>("TestWebp");
    Root()->Find("inputTestRuns")->Get<InputField>()->SetText("1");
    test->TestConvertPNG();
    Step(TestWebp::kRounds + 1);
    EXPECT_EQ(test->testResultTimes.size(), 100u);
    test->TestConvertWebpPooled();
    Step(TestWebp::kRounds + 1);
    // Still 100 and not 200: the second conversion starts its list of times afresh.
    EXPECT_EQ(test->testResultTimes.size(), 100u);
    EXPECT_TRUE(std::ranges::count_if(LogLines(), [](auto& line) { return line.starts_with("Average"); }) == 2);

    // A WebP header that claims a canvas of 2000 by 2000 needs 16 MB, four times the pool.
    std::string header = "RIFF\x16\x00\x00\x00WEBPVP8X\x0A\x00\x00\x00\x00\x00\x00\x00"s;
    // The header stores each side less one, in three bytes with the lowest first: 0x0007CF is
    // 1999, for 2000 pixels. At four bytes a pixel that makes 16,000,000 bytes.
    for (int side = 0; side < 2; ++side) header += "\xCF\x07\x00"s;
    test->ContinueConvert(header);
    Step();
    EXPECT_EQ(test->testResultTimes.size(), 100u) << "no round is timed";
    EXPECT_TRUE(
        std::ranges::any_of(LogLines(), [](auto& line) { return line.find("pooled decode is skipped") != line.npos; }));
}

TEST_F(TestScreens, TheChatTestPlaysTheTestPlayerAndShowsTheNewestLogLineFirst) {
    Open<ChatTest>("ChatTest");
    EXPECT_EQ(ServerData.chat_url, Platform::Current().settings.testChatUrl);
    EXPECT_EQ(PlayerData.playerId, Platform::Current().settings.testPlayerId);
    Log::Info("first <b>");
    Log::Info("second");
    Step();
    const std::string text = Root()->Find("txtConsole")->Get<Label>()->PlainText();
    EXPECT_LT(text.find("second"), text.find("first <b>"));
}

TEST_F(TestScreens, AChatTestThatIsGoneHearsNoMoreOfTheLog) {
    Ref<ChatTest> screen = Open<ChatTest>("ChatTest");
    screen->node->Destroy();
    // Destroy takes effect at the end of a frame, so this step has to pass before the screen is
    // really gone.
    Step();
    // A screen still listening would be reached here, after its end (the sanitizers report it).
    Log::Info("after the chat test");
    Step();
    EXPECT_FALSE(screen);
}

TEST_F(TestScreens, TheConsoleKeepsOnlyTheNewestLinesOfAKind) {
    MyConsole& console = MyConsole::Init();
    for (int line = 0; line < 250; ++line) Log::Info("console line {}", line);
    Step();
    Step();
    std::vector<std::string> kept;
    for (Node* line : console.node->Find("container")->Children()) {
        const std::string text = line->Get<Label>()->PlainText();
        if (text.starts_with("console line")) kept.push_back(text);
    }
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(kept.front(), "console line 50");
    EXPECT_EQ(kept.back(), "console line 249");
}

} // namespace
} // namespace velmora

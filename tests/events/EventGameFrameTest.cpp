/*
 * Follows an event scene from its loading screen into play. Adopt accepts or refuses the current
 * event by its type, Start sends the first request and holds the loading screen, and CountAnswer
 * or LeaveAfterFailedFirstAnswer ends the wait. The fixture puts event 5 of type "board" with five
 * seconds left into StaticData, and the frame is judged against that. Requests are recorded as
 * words in a string, so a test reads both their number and their order from its text.
 */
#include "base/Strings.h"
#include "core/state/StaticData.h"
#include "core/views/DynamicTexturesHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/model/EventGameFrame.h"
#include "platform/pictures/PictureCodec.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class EventGameFrameTest : public ShellTest {
protected:
    EventGameFrameTest() {
        Write("Scenes/Home", "<Node/>");
        StaticData.eventIdToType = {{"5", "board"}};
        StaticData.currentEventId = "5";
        StaticData.timeLeftOfLastOpenedEvent = 5;
    }

    /// A scene whose art is two files.
    Ref<DynamicTexturesHandler> Art() {
        Node* scene = Root()->AddChild();
        for (const char* name : {"sky.png", "board.png"}) {
            Node* image = scene->AddChild();
            image->Add<Image>();
            image->Add<DynamicTexture>()->nameOfTexture = name;
        }
        return scene->Add<DynamicTexturesHandler>();
    }

    // A failed ASSERT_TRUE leaves just this helper, before frame.Start, and the calling test still
    // runs on.
    void Start(EventGameFrame::Entry entry) {
        ASSERT_TRUE(frame.Adopt("board", EventGameFrame::Countdown::Kept));
        frame.Start(entry, {owner, [this] { requests += "request "; }});
    }

    void ArtArrives() {
        for (const char* name : {"sky.png", "board.png"}) Answer(name, EncodePng(Bitmap(1, 1)));
    }

    bool IsLoading() const { return !Root()->GetAllInChildren<SceneLoadingScreen>().empty(); }
    bool Says(std::string_view text) const {
        for (const Label* label : gui.dialogContainer->GetAllInChildren<Label>())
            if (Contains(label->Text(), text)) return true;
        return false;
    }

    EventGameFrame frame;
    std::string requests;
};

TEST_F(EventGameFrameTest, TheLoadingScreenWaitsForTheArtAndTheCountedAnswers) {
    // The first round sends its request at once and counts one answer; the second holds it for the
    // art and counts two, so the screen must outlast the first of them.
    for (const auto& [countedAnswers, afterArt] : {std::pair{1, false}, {2, true}}) {
        Start({.art = Art(), .countedAnswers = countedAnswers, .requestAfterArt = afterArt});
        EXPECT_EQ(requests, afterArt ? "" : "request ") << "the first request goes at once, or after the art";
        ArtArrives();
        EXPECT_EQ(requests, "request ");
        EXPECT_TRUE(frame.AwaitsFirstAnswer());
        for (int answer = 0; answer < countedAnswers; ++answer) {
            EXPECT_TRUE(IsLoading()) << countedAnswers;
            frame.CountAnswer();
        }
        Step();
        EXPECT_FALSE(IsLoading()) << countedAnswers;
        EXPECT_FALSE(frame.AwaitsFirstAnswer());
        // This is one answer more than was counted, with the screen already gone. The same frame
        // is then started again for the next round.
        frame.CountAnswer();
        requests.clear();
    }
}

TEST_F(EventGameFrameTest, ASceneWithoutArtCompletesOnItsAnswersAlone) {
    std::string order;
    frame.Adopt("board");
    // With no art to wait for, both callbacks run inside Start, the art's first, so the order is
    // checked without a Step.
    frame.Start({.countedAnswers = 1, .requestAfterArt = true, .onArtArrived = {owner, [&] { order += "art "; }}},
                {owner, [&] { order += "request "; }});
    EXPECT_EQ(order, "art request ");
    EXPECT_TRUE(IsLoading());
    frame.CountAnswer();
    Step();
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(frame.TimeLeftUntilEndOfEvent(), 0) << "a scene that keeps no countdown";
}

TEST_F(EventGameFrameTest, AFailedFirstAnswerLiftsTheLoadingAndSendsHerHomeUnderItsMessage) {
    // An answer with a message shows that message; one without it, or one that is an array and not
    // an object, falls back to the general key.
    for (const auto& [answer, shown] :
         {std::pair{R"({"status": "0", "message": "Closed for today"})", "Closed for today"},
          {R"({"status": "0"})", "event_currently_inactive"},
          {R"([1])", "event_currently_inactive"}}) {
        Start({.art = Art(), .countedAnswers = 1});
        frame.LeaveAfterFailedFirstAnswer(Json::Parse(answer));
        Step();
        EXPECT_FALSE(IsLoading()) << answer;
        EXPECT_TRUE(Says(shown)) << answer;
        gui.dialogContainer->Find("btnOk")->Get<Button>()->onClick();
        RunFor(1);
        EXPECT_EQ(gui.currentScene, "Home") << answer;
        // Cleared so that the next round cannot pass on the Home of this one.
        gui.currentScene.clear();
    }
}

TEST_F(EventGameFrameTest, AnEventOfAnotherTypeIsRefusedAndStartsNothing) {
    StaticData.eventIdToType = {{"5", "dice2"}};
    EXPECT_FALSE(frame.Adopt("board", EventGameFrame::Countdown::Kept));
    // Start is called in spite of the refusal: it must send nothing and raise no loading screen.
    frame.Start({.countedAnswers = 1}, {owner, [this] { requests += "request "; }});
    Step();
    EXPECT_TRUE(Says("event_currently_inactive"));
    EXPECT_EQ(requests, "");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(frame.TimeLeftUntilEndOfEvent(), 0);
}

TEST_F(EventGameFrameTest, TheTimeLeftOfTheEventCountsDownInWholeSecondsAndStopsAtZero) {
    Start({.countedAnswers = 0});
    std::vector<int> seen;
    for (int second = 0; second < 8; ++second) {
        // The time is read before each step, so the first value is the full 5, and the last two
        // steps show that it stays at 0.
        seen.push_back(frame.TimeLeftUntilEndOfEvent());
        Step(1, 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1, 0, 0, 0}));
}

} // namespace
} // namespace velmora

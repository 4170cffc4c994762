/*
 * Drives the events popup through the shell: it opens the panel, answers the list request, and
 * checks rows, tabs, countdowns and draws. Rows are built over several frames and a countdown may
 * ask for the list again, so the tests step frames or run seconds between an answer and a check.
 * Requests are counted before and after an action to show whether it sent something. The panel is
 * a single instance shared through the controller, so cases that loop close it and step before
 * opening it again.
 */
#include <gmock/gmock.h>
#include <climits>

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/Signals.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Group.h"
#include "events/popup/EventsPopupController.h"
#include "events/popup/rows/EventsPopupEventView.h"
#include "support/base/ExpectedErrors.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

/// An answer with two events, and a boutique whose free draw comes back in `freeDrawIn` seconds.
std::string EventsList(int freeDrawIn) {
    // Doubled braces are how fmt writes literal ones; the one single pair takes the seconds. The
    // first event's time is text and the second's a number, so both forms are read.
    return fmt::format(R"({{"events": {{
        "a": {{"id": 7, "type": "map", "title": "Isles", "time_left": "3600"}},
        "b": {{"id": 8, "type": "dice2", "title": "Dice", "time_left": 7200}}}},
        "outletRandomCollections": {{"collections": [], "timeLeftFreeDraw": {}, "isAvailableFreeDraw": false}}}})",
                       freeDrawIn);
}

class EventsPopupTest : public ShellTest {
protected:
    EventsPopupTest() {
        PlayerData.token = "token";
        // High enough for the panel to open on the limited tab, on which the row checks rely.
        PlayerData.level = 25;
        Step(3);
    }

    // The frame after the click lets the request go out, and the one after the answer lets it be
    // read. The reference is good only while the panel stays open, so take a new one after
    // closing.
    EventsPopupController& Open(const std::string& answer) {
        gui.OnEventsClick();
        Step();
        Answer("events/get/count", answer);
        Step();
        EventsPopupController& panel = *EventsPopupController::Instance();
        MakeRows(panel);
        return panel;
    }

    /// The rows are made over the frames in which they wait unseen, before they fade in.
    void MakeRows(const EventsPopupController& panel) {
        // The limit of 12 frames keeps a panel that never finishes from hanging the run; the check
        // below then reports it.
        for (int frame = 0; frame < 12 && !panel.HasAllRows(); ++frame) Step();
        EXPECT_TRUE(panel.HasAllRows());
    }

    // Counts what was sent since the start of the test, answered or not, so callers compare it
    // with an earlier count.
    int Requests(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }

    static int ActiveRows(const EventsPopupController& panel) {
        int rows = 0;
        // An entry may be null, hence the check before its active flag. That flag is the row's
        // own: rows still count while their tab is hidden.
        for (const Ref<Node>& row : panel.contentItems) rows += row && row->IsActive();
        return rows;
    }
};

TEST_F(EventsPopupTest, AFreeDrawThatComesBackReplacesTheRowsAndKeepsTheChosenTab) {
    for (const bool isBoutique : {false, true}) {
        EventsPopupController& panel = Open(EventsList(2));
        if (isBoutique) panel.OnBoutiqueTabClick();
        // Four seconds pass the free draw's two, and the popup then asks for the list by itself.
        // The new answer has no wait left.
        RunFor(4);
        Answer("events/get/count", EventsList(0));
        Step();
        MakeRows(panel);
        // Two, not four: the rows of the first answer are gone.
        EXPECT_EQ(ActiveRows(panel), 2) << isBoutique;
        EXPECT_EQ(panel.eventsCount, 2) << isBoutique;
        EXPECT_EQ(panel.goPanelLimited->IsActive(), !isBoutique);
        EXPECT_EQ(panel.goPanelBoutique->IsActive(), isBoutique);
        gui.CloseAllPanelOpenPanels();
        Step(2);
    }
}

// Each row comes in from a whole row's height above its place.
TEST_F(EventsPopupTest, ARowEntersFromItsOwnHeightAbove) {
    EventsPopupController& panel = Open(EventsList(2));
    const Ref<Node> row = panel.contentItems.at(0);
    const Ref<Node> card = row->Find("card");
    ASSERT_TRUE(card);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Samples the card after each frame, keeping the highest point, since the entrance has no
        // event to wait for.
        highest = std::max(highest, card->LocalPosition().y);
    }
    // The first sample may come after the card has begun to move, so 80 percent of the height is
    // enough.
    EXPECT_GT(highest, row->Height() * 0.8f);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, 0);
}

TEST_F(EventsPopupTest, AnEventsDescriptionShowsWholeOnItsTwoLines) {
    const std::string description = "Open the squares of each island to find its dresses.";
    Translation::LoadRequest("en");
    // The key ends in 7, the id of the first event in the list. The text must be there before the
    // panel opens and builds its rows.
    Answer("translations_en", fmt::format(R"({{"hud_eventspopup_event_description_7":"{}"}})", description));
    EventsPopupController& panel = Open(EventsList(2));
    Step(30);
    const Ref<Node> row = panel.contentItems.at(0);
    auto* text = row->Find("txtDescription")->Get<Label>();
    ASSERT_TRUE(text && text->node->IsActiveInTree());
    // Plain ASCII text, so its size in bytes is also its number of characters. A shortened
    // description would show fewer.
    EXPECT_EQ(text->ShownCharacters(), static_cast<int>(description.size()));
    EXPECT_LE(text->Lines().size(), 2u);
}

/// An answer with `count` events, and nothing else.
std::string ManyEvents(int count) {
    std::string events;
    for (int id = 1; id <= count; ++id) {
        // The comma goes before each entry but the first, which keeps the JSON valid for any
        // count; zero gives an empty object.
        events += fmt::format(R"({}"e{}": {{"id": {}, "type": "map", "title": "Isles", "time_left": 3600}})",
                              id == 1 ? "" : ",", id, id);
    }
    return fmt::format(R"({{"events": {{{}}}}})", events);
}

// The rows are made a few a frame while they wait unseen, so that an answer that comes meanwhile replaces them all.
TEST_F(EventsPopupTest, RowsMadeWhileTheyWaitUnseenAllFadeInAndALaterAnswerReplacesThem) {
    // The panel is opened by hand because Open waits until the rows are finished, and this test
    // has to look at them halfway.
    gui.OnEventsClick();
    Step();
    Answer("events/get/count", ManyEvents(12));
    Step();
    EventsPopupController& panel = *EventsPopupController::Instance();
    Step();
    ASSERT_FALSE(panel.contentItems.empty());
    for (const Ref<Node>& row : panel.contentItems) EXPECT_EQ(row->Get<Group>()->Alpha(), 0);
    RunFor(2);
    EXPECT_EQ(ActiveRows(panel), 12);
    for (const Ref<Node>& row : panel.contentItems) EXPECT_EQ(row->Get<Group>()->Alpha(), 1);

    // The second answer comes two frames after the first, while the twelve rows of the first may
    // still be in the making. Only the two events of the last answer may remain.
    for (const std::string& answer : {ManyEvents(12), EventsList(600)}) {
        panel.GetEvents();
        Step();
        Answer("events/get/count", answer);
        Step(2);
    }
    RunFor(2);
    int shown = 0;
    // Looks at the container's children and not only at contentItems, because a row dropped from
    // that list but left in the tree would still be seen.
    for (const Node* row : panel.node->Find("limitedContainer")->Children()) {
        shown += row->IsActive() && row->Get<EventsPopupEventView>();
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ActiveRows(panel), 2);
}

TEST_F(EventsPopupTest, OnlyTheLastBoutiqueBlockCountsDownToTheNextFreeDraw) {
    EventsPopupController& panel = Open(EventsList(30));
    // A second block with a wait of 2 seconds takes over from the first one's 30.
    panel.boutique->ParseRandomCollections(Json::Parse(R"({"b": {"timeLeftFreeDraw": 2}})"), "b", false);
    const int before = Requests("events/get/count");
    // 40 seconds pass both waits. Had the first block kept its own countdown, there would be two
    // requests.
    RunFor(40);
    EXPECT_EQ(Requests("events/get/count"), before + 1);
}

TEST_F(EventsPopupTest, AnOpenedEventGetsItsAnswersSecondsLessThoseSincePassed) {
    EventsPopupController& panel = Open(EventsList(0));
    // 60 whole seconds pass, and 3600 - 60 = 3540. The extra half second keeps the result away
    // from the edge between two seconds.
    RunFor(60.5);
    panel.contentItems.front()->Get<EventsPopupEventView>()->button->onClick();
    EXPECT_EQ(StaticData.currentEventId, "7");
    EXPECT_EQ(StaticData.timeLeftOfLastOpenedEvent, 3540);
}

TEST_F(EventsPopupTest, AnEventsTimeThatNoIntHoldsIsTheLongestOne) {
    const Json event = Json::Parse(R"({"id": "7", "type": "map", "title": "Isles", "time_left": "1e12"})");
    // 1e12 is far above the largest int, and converting such a double directly is undefined in
    // C++, so the value is clamped first.
    EXPECT_EQ(EventsPopupEventData::Parse(event).timeLeft, INT_MAX);
}

TEST_F(EventsPopupTest, PetsDoNotCountForTheEmptyListButCollectionsOfTheBoyfriendDo) {
    // Visible rows and the count behind the empty text are separate. A pet gives a row but no
    // count, so the empty text stands beside it; the collection gives a count but no limited row,
    // so the text is hidden.
    const struct {
        const char* answer;
        int shown, counted;
    } cases[] = {
        {"{}", 0, 0},
        {R"({"limited": {"pets": {"p": {"id": 7, "name": "Mochi", "time_left": 60, "to_date": "x", "is_owned": "0"}}}})",
         1, 0},
        {R"({"collections": {"c": {"id": 1, "type": 3, "mallType": 3, "close_date": "x", "time_left": 60,
                                   "title": "Him"}}})",
         0, 1},
    };
    for (const auto& [answer, shown, counted] : cases) {
        EventsPopupController& panel = Open(answer);
        EXPECT_EQ(ActiveRows(panel), shown) << answer;
        EXPECT_EQ(panel.eventsCount, counted) << answer;
        EXPECT_EQ(panel.node->Find("txtEmpty")->IsActive(), counted == 0) << answer;
        gui.CloseAllPanelOpenPanels();
        Step(2);
    }
}

TEST_F(EventsPopupTest, OneLevelBelowEventsOpensOnTheLimitedTabAndLowerOnTheBoutique) {
    // Derived from the unlock table, so the test still holds if that level is moved.
    const int level = TutorialScriptableObject::UnlockAtLevel("Events") - 1;
    for (const auto& [playerLevel, isBoutique] : {std::pair{level, false}, {level - 1, true}}) {
        PlayerData.level = playerLevel;
        EventsPopupController& panel = Open("{}");
        EXPECT_EQ(panel.isBoutiqueSelected, isBoutique) << playerLevel;
        gui.CloseAllPanelOpenPanels();
        Step(2);
    }
}

TEST_F(EventsPopupTest, DrawingNewGreysOutWhenFewAreLeftAndNoneNewCanBeDrawn) {
    EventsPopupController& panel = Open("{}");
    const struct {
        int left;
        bool canDrawNew, isGrey;
    } cases[] = {{3, false, true}, {6, false, false}, {3, true, false}, {0, false, false}};
    for (const auto& [left, canDrawNew, isGrey] : cases) {
        const std::string block = fmt::format(
            R"({{"b": {{"availableNewRandomCollectionsLeft": "{}", "isAvailableDrawNewRandomCollections": {},
                        "isAvailableNextDraw": true}}}})",
            left, canDrawNew);
        panel.boutique->ParseRandomCollections(Json::Parse(block), "b", false);
        // Each block is parsed into the same panel, so this also shows that a grey button is
        // turned on again by a later block.
        EXPECT_EQ(panel.goButtonDrawNew().IsInteractable(), !isGrey) << left << canDrawNew;
    }
}

TEST_F(EventsPopupTest, OnlyAPaidDrawIsCheckedAgainstHerDiamonds) {
    EventsPopupController& panel = Open("{}");
    // Five diamonds against a price of 20: the free draw goes out regardless, the paid one does
    // not.
    PlayerData.diamonds = 5;
    for (const auto& [isFree, isSent] : {std::pair{true, true}, {false, false}}) {
        const std::string block = fmt::format(
            R"({{"b": {{"isAvailableFreeDraw": {}, "priceNewDraw": {{"currency": 3, "amount": 20}}}}}})", isFree);
        panel.boutique->ParseRandomCollections(Json::Parse(block), "b", false);
        const int before = Requests("random/draw");
        if (isFree) {
            panel.node->Find("btnFreeDraw")->Get<Button>()->onClick();
        } else {
            panel.boutique->OnClickDrawNew();
            // A paid draw asks first. Her confirmation is given here, so the missing request is
            // due to the balance and not to an open dialog.
            gui.panelContainer->Find("btnOk")->Get<Button>()->onClick();
        }
        Step();
        EXPECT_EQ(Requests("random/draw"), before + int{isSent}) << isFree;
    }
}

TEST_F(EventsPopupTest, ADiceRowKeepsListeningForItsTokensAfterAVisitToTheBoutique) {
    EventsPopupController& panel = Open(R"({"events": {"d": {"id": 8, "type": "dice2", "title": "Dice",
        "time_left": 7200, "has_nft": true, "nft_available_counter": 3}}})");
    // The dice row is the listener here. It must let go when its tab is hidden and connect again
    // when shown, or the count of its tokens would stop following updates.
    ASSERT_TRUE(Ports::OnNftsUpdateHandlers.HasListeners());
    panel.OnBoutiqueTabClick();
    Step();
    EXPECT_FALSE(Ports::OnNftsUpdateHandlers.HasListeners()) << "a hidden row does not listen";
    panel.OnLimitedTabClick();
    Step();
    EXPECT_TRUE(Ports::OnNftsUpdateHandlers.HasListeners());
}

// A guide may keep her from the close button while the list loads, so a list that brings nothing is asked for again.
TEST_F(EventsPopupTest, AListThatBringsNothingToReadIsAskedForAgainUnlessThePanelHasClosed) {
    // An empty answer makes no rows, so Open returns at once with the loading circle still on.
    EventsPopupController& panel = Open("");
    EXPECT_TRUE(panel.loadingCircle->IsActive());
    // Long enough for the popup to ask again; the answer below needs that second request to be
    // waiting.
    RunFor(2.5);
    Answer("events/get/count", EventsList(600));
    Step();
    EXPECT_FALSE(panel.loadingCircle->IsActive());
    MakeRows(panel);
    EXPECT_EQ(ActiveRows(panel), 2);

    gui.CloseAllPanelOpenPanels();
    RunFor(2);
    Open("not json");
    // Closed before the retry is due. The five seconds that follow are twice the time in which the
    // retry came above.
    gui.CloseAllPanelOpenPanels();
    const int asked = Requests("events/get/count");
    RunFor(5);
    EXPECT_EQ(Requests("events/get/count"), asked);
    EXPECT_FALSE(EventsPopupController::Instance());
}

TEST_F(EventsPopupTest, AKindOfEventWithNoSceneIsListedReportedAndOpensNothing) {
    // Set so that the error report further down is really made and its log can be read.
    AnalyticsManager::AnalyticsServiceInitialized = true;
    std::vector<std::string> left;
    std::vector<std::string> missing;
    // The lists record whether the shell leaves its scene and whether a scene was looked for in
    // vain. The unknown kind must touch neither.
    gui.onLeavingScene.Connect(owner, [&left](const std::string& scene) { left.push_back(scene); });
    Scenes::onMissing.Connect(owner, [&missing](const std::string& scene) { missing.push_back(scene); });
    EventsPopupController& panel = Open(R"({"events": {
        "a": {"id": 30, "type": "runway3000", "title": "Newer", "time_left": 600},
        "b": {"id": 8, "type": "dice2", "title": "Dice", "time_left": 7200}},
        "outletRandomCollections": {"collections": [], "timeLeftFreeDraw": 0, "isAvailableFreeDraw": false}})");
    ASSERT_EQ(ActiveRows(panel), 2);
    panel.contentItems.front()->Get<EventsPopupEventView>()->button->onClick();
    Step(2);
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(missing.empty()) << "a kind without a scene does not even look for one";
    EXPECT_TRUE(StaticData.currentEventId.empty());
    EXPECT_EQ(EventsPopupController::Instance(), &panel);
    // The line goes with the next crash report, as the error log's last lines do.
    {
        // The error is meant to happen, so it is announced for this block only; the scope ends
        // before the checks.
        const ExpectedErrors errors;
        ReportError("a later fault");
    }
    // One report, for the later fault: the unknown kind writes a log line but makes no report of
    // its own.
    ASSERT_EQ(platform.CrashReportsMade().size(), 1u);
    EXPECT_THAT(platform.CrashReportsMade().front()["log"].Serialize(),
                testing::HasSubstr("Event not implemented: runway3000"));

    // The same panel still works after the refused click, and the dice row then opens its scene as
    // usual.
    panel.contentItems.at(1)->Get<EventsPopupEventView>()->button->onClick();
    EXPECT_EQ(StaticData.currentEventId, "8");
    Step(2);
    EXPECT_EQ(left, std::vector<std::string>{"EventDice"}) << "a kind of this client opens its scene";
    EXPECT_TRUE(missing.empty());
}

} // namespace
} // namespace velmora

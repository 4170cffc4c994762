/*
 * Drives the whole pageant scene against a fake server: load the scene, answer its data request,
 * press buttons or call panels, then answer, fail or delay the requests that follow. The scene,
 * its judge panel and its history panel work on the same duel records and the shared PlayerData,
 * so many checks look at one of them after acting on another. Much of the code is about order:
 * answers that come after she has moved on, repeated presses, and timers that must not flood the
 * server. Time moves only through Step and RunFor, so an answer takes effect in the steps after
 * it.
 */
#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ErrorPopupController.h"

namespace velmora {
namespace {

// The tests below rely on this content: the active duel 31 comes first, then 21 with an unclaimed
// reward of 150 dollars, then 22 with nothing to claim. Row index 1 is therefore the claimable
// one, and the badge starts at 1 with an amount of 150.
constexpr char kData[] = R"({"status": "1", "bp_energy_spent_per_judge": "2", "unclaimed_rewards_cnt": "1",
    "unclaimed_rewards_amount": {"dollars": "150", "keys": "3"}, "has_more_duel_logs": true,
    "bp_theme": {"id": "1", "theme": "Garden party &amp; pearls", "time_left": "600"},
    "active_duels": [{"id": "31", "status": "2", "time_left": "40"}],
    "finished_duels": [{"id": "21", "status": "1", "claim": "0", "reward": {"dollars": {"amount": "150"}, "keys": {"amount": "3"}}},
                       {"id": "22", "status": "0", "claim": "1"}]})";

/// A pair of the town to judge.
constexpr char kPair[] = R"({"status": "1", "duel": {"id": "j1", "status": "2", "judge_time": "30"},
    "first_lady": {"lady_image": {"images": ["img/a.png"]}, "data": {"lady": {"id": "7", "name": "Delphine"}}},
    "second_lady": {"lady_image": {"images": ["img/b.png"]}, "data": {"lady": {"id": "8", "name": "Marisol"}}}})";

class PageantTest : public ShellTest {
protected:
    // Sets the player's fields before loading the scene, so that the scene starts with her id,
    // three passes and ten energy. The data request is left unanswered, which lets a caller choose
    // its own answer.
    BeautyPageant& Enter() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        PlayerData.beauty_pageant_pass = 3;
        PlayerData.beauty_pageant_energy = 10;
        PlayerData.beauty_pageant_energy_time = 0;
        Scenes::Current().Load("BeautyPageant");
        Step(3);
        return *Ref<BeautyPageant>(FindAnywhere<BeautyPageant>());
    }

    // Enters and answers the data request with kData, the starting point of nearly all the tests
    // here.
    BeautyPageant& EnterWithData() {
        BeautyPageant& pageant = Enter();
        Answer("beautypageant/get/data", kData);
        Step(2);
        return pageant;
    }

    // Counts requests to a route over the whole of http.sent, answered or not. The count is
    // cumulative, so a test that enters the scene twice has to clear the list in between.
    int Sent(std::string_view route) const {
        int count = 0;
        for (const FakeHttp::Exchange& exchange : http.sent) count += exchange.request.url.ends_with(route);
        return count;
    }

    // Counts only the requests that still wait for an answer, to tell whether there is something
    // to answer now.
    int Waiting(std::string_view route) const {
        int count = 0;
        for (const FakeHttp::Exchange& exchange : http.sent)
            count += !exchange.isCompleted && exchange.request.url.ends_with(route);
        return count;
    }

    // Gives an empty text when no popup is found, so a comparison with a real message then fails
    // as a mismatch instead of crashing.
    static std::string ErrorShown() {
        const ErrorPopupController* popup = FindAnywhere<ErrorPopupController>();
        return popup ? popup->questionText->Text() : "";
    }

    // Lists the duel ids in the order of the history rows, so one comparison checks order,
    // duplicates and omissions together.
    static std::vector<std::string> RowIds(const BeautyPageant& pageant) {
        std::vector<std::string> ids;
        for (const BeautyPageantDataPtr& row : pageant.panelScroller->Rows()) ids.push_back(row->duelId);
        return ids;
    }
};

TEST_F(PageantTest, ADataAnswerThatIsNoObjectUncoversTheSceneAndSaysSo) {
    BeautyPageant& pageant = Enter();
    // The body is an HTML page and not JSON, and the scene must still lift its cover, or she could
    // not go on.
    Answer("beautypageant/get/data", "<html>Bad gateway</html>");
    Step(3);
    EXPECT_FALSE(gui.IsCovered());
    EXPECT_EQ(ErrorShown(), Translate("beautypageant_error_generic"));
    EXPECT_TRUE(pageant.areLogsLoading) << "no later page is asked for";
}

TEST_F(PageantTest, TheDataAnswerFillsTheScreenAndTheHistory) {
    BeautyPageant& pageant = EnterWithData();
    EXPECT_EQ(RowIds(pageant), (std::vector<std::string>{"31", "21", "22"}));
    // The data answer already brought the first page of the history, so the next one to ask for is
    // 2.
    EXPECT_EQ(pageant.duelLogsPage, 2);
    EXPECT_EQ(pageant.unclaimedRewardsCount, 1);
    EXPECT_TRUE(pageant.goThemeContainer->IsActive());
    EXPECT_TRUE(pageant.panelScroller->goCollectAllButton->node->IsActive());
    EXPECT_FALSE(pageant.areLogsLoading);
}

TEST_F(PageantTest, TheDataAnswerAtTheThemesEndReplacesTheHistoryAndStartsItsPagesAgain) {
    BeautyPageant& pageant = EnterWithData();
    // The theme in kData has 600 seconds left, so 603 carry the scene past its end, where it asks
    // for its data again. Adding the new rows to the old ones would list each duel twice, and a
    // page counter that ran on would skip a page.
    RunFor(603);
    ASSERT_EQ(Waiting("beautypageant/get/data"), 1);
    Answer("beautypageant/get/data", kData);
    Step(2);
    EXPECT_EQ(RowIds(pageant), (std::vector<std::string>{"31", "21", "22"}));
    EXPECT_EQ(pageant.duelLogsPage, 2);
}

TEST_F(PageantTest, APageThatRepeatsARowOfTheLastOneListsItOnce) {
    BeautyPageant& pageant = EnterWithData();
    // The page brings 22, which is already listed, and 23, which is new, so three rows become four
    // and not five.
    pageant.GetBeautyPageantLogs();
    Answer("beautypageant/get/log", R"({"status": "1", "finished_duels": [{"id": "22", "status": "0", "claim": "1"},
                                        {"id": "23", "status": "1", "claim": "1"}]})");
    Step(2);
    EXPECT_EQ(RowIds(pageant), (std::vector<std::string>{"31", "21", "22", "23"}));
}

TEST_F(PageantTest, AnAnswerThatLeavesTheEnergyDeadlinePastAsksNoMore) {
    BeautyPageant& pageant = EnterWithData();
    // The deadline lies two seconds ahead on the real-time clock, and RunFor(3) passes it, which
    // sends one request. The refusal leaves the deadline in the past, so a scene that asked
    // whenever the deadline is past would ask again at once.
    PlayerData.beauty_pageant_energy_time = static_cast<float>(Time::RealSinceStart() + 2);
    pageant.RefreshSceneData();
    RunFor(3);
    ASSERT_EQ(Sent("lady/info/my"), 1);
    Answer("lady/info/my", R"({"status": "0", "message": "Busy"})");
    RunFor(3);
    EXPECT_EQ(Sent("lady/info/my"), 1);
    EXPECT_FALSE(pageant.isLoadingData);
}

TEST_F(PageantTest, CompetingNeedsAPassAndOpensTheWaitThatItsDuelIsIn) {
    BeautyPageant& pageant = EnterWithData();
    // Without a pass the press stops at the message, before any request is sent.
    PlayerData.beauty_pageant_pass = 0;
    pageant.OnPressCompete();
    EXPECT_EQ(Sent("beautypageant/compete"), 0);
    EXPECT_EQ(ErrorShown(), Translate("beautypageant_compete_no_passes"));

    PlayerData.beauty_pageant_pass = 3;
    pageant.OnPressCompete();
    // The second press comes while the first request still waits and must send nothing, as each
    // request could start a duel.
    pageant.OnPressCompete();
    EXPECT_EQ(Sent("beautypageant/compete"), 1);
    Fail("beautypageant/compete");
    Step(2);
    EXPECT_FALSE(pageant.isWaiting) << "a lost connection leaves her free to compete again";
    pageant.OnPressCompete();
    EXPECT_EQ(Sent("beautypageant/compete"), 2);
    // The new duel opens the panel and goes to the top of the history. The answer carries no pass
    // count, so her own data is asked for as well.
    Answer("beautypageant/compete", R"({"status": "1", "duel": {"id": "41", "status": "1"}, "time_left": "20",
                                         "first_lady": {"data": {"lady": {"id": "2001"}}}})");
    Step(2);
    EXPECT_TRUE(pageant.panelJudge->IsOpen());
    EXPECT_EQ(pageant.panelJudge->CurrentDuelId(), "41");
    EXPECT_EQ(RowIds(pageant).front(), "41");
    EXPECT_EQ(Sent("lady/info/my"), 1) << "the answer did not say how many passes are left";
}

TEST_F(PageantTest, AnAnswerThatComesAfterBackNeitherReopensThePanelNorSearchesOn) {
    // Both late answers would normally lead on: the first, which found no pair, to another search,
    // and the second to an open panel.
    const char* answers[] = {R"({"status": "0"})", kPair};
    for (const char* late : answers) {
        BeautyPageant& pageant = EnterWithData();
        pageant.OnPressJudge();
        Step(1);
        pageant.panelJudge->OnPressBack();
        Answer("beautypageant/search/duels/judge", late);
        RunFor(10);
        EXPECT_FALSE(pageant.panelJudge->IsOpen()) << late;
        EXPECT_EQ(Sent("beautypageant/search/duels/judge"), 1) << late;
        EXPECT_EQ(Sent("beautypageant/get/fake/duel"), 0) << late;
        // The next round enters the scene anew, and its counts must start from zero.
        http.sent.clear();
    }
}

TEST_F(PageantTest, LateAnswersOfAPairSheLeftForHerOwnDuelLeaveHerDuelAsItIs) {
    constexpr char kMine[] = R"({"status": "1", "duel": {"id": "41", "status": "1"}, "time_left": "20",
                                 "first_lady": {"data": {"lady": {"id": "2001"}}}})";
    constexpr char kVote[] = R"({"status": "1", "report": {"winner_lady_id": "7"},
                                 "lady_stats": {"beauty_pageant_pass": "6"}})";
    // She leaves the search for her own duel, whose answer comes while the panel still fades out; then the search is
    // answered.
    BeautyPageant& pageant = EnterWithData();
    BeautyPageantJudge& panel = *pageant.panelJudge;
    pageant.OnPressJudge();
    Step(1);
    panel.OnPressBack();
    pageant.OnPressCompete();
    Answer("beautypageant/compete", kMine);
    // The search is answered after her own duel has been shown, so its pair must neither replace
    // duel 41 nor close the panel.
    Answer("beautypageant/search/duels/judge", kPair);
    RunFor(10);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.CurrentDuelId(), "41");
    EXPECT_EQ(Sent("beautypageant/get/fake/duel"), 0);

    // She votes on a pair and goes back to her duel before the answer comes.
    panel.ShowJudging(BeautyPageantData::ParseDuelActive(Json::Parse(kPair)));
    RunFor(2);
    panel.OnPressLeftLady();
    panel.OnPressBack();
    // The front row is her own duel 41, which competing put at the top. The vote sent just before
    // is still unanswered here.
    panel.ShowWaitingOpponent(pageant.panelScroller->Rows().front());
    // The answer has two effects that must be kept apart: the winner belongs to the pair she left,
    // while the passes in lady_stats belong to her and are stored whatever the panel shows.
    Answer("beautypageant/choose/duel/winner", kVote);
    Step(2);
    EXPECT_EQ(panel.CurrentDuelId(), "41");
    EXPECT_TRUE(panel.IsDuelActive()) << "her own duel is not decided by another pair's vote";
    EXPECT_FALSE(panel.goRibbonWinner->IsActive());
    EXPECT_EQ(PlayerData.beauty_pageant_pass, 6) << "what the vote earned is hers";
}

TEST_F(PageantTest, SearchesThatFindNoPairGiveWayToAMadeUpOne) {
    BeautyPageant& pageant = EnterWithData();
    pageant.OnPressJudge();
    for (int attempt = 0; attempt < 3; ++attempt) {
        Step(1);
        Answer("beautypageant/search/duels/judge",
               R"({"status": "0", "retries_count_find_judge": "3", "seconds_before_retry_finding_judge": "7"})");
        // The server allows three searches with seven seconds between them, so the first two
        // rounds run 7.5 seconds to reach the next search. The third uses up the allowance, and
        // half a second is enough for the request for a made-up pair to go out.
        RunFor(attempt < 2 ? 7.5 : 0.5);
    }
    EXPECT_EQ(Sent("beautypageant/search/duels/judge"), 3);
    Answer("beautypageant/get/fake/duel", kPair);
    Step(2);
    EXPECT_EQ(pageant.panelJudge->CurrentDuelId(), "j1");
    EXPECT_TRUE(pageant.panelJudge->IsOpen());
}

TEST_F(PageantTest, ADuelThatTheServerKeepsAtNoTimeLeftIsAskedAboutAfterAPauseOnly) {
    BeautyPageant& pageant = EnterWithData();
    // The duel is still running but has no time left, so showing it makes the panel ask for its
    // status. The same answer comes back each time, and without a pause every answer would set off
    // the next request.
    constexpr char kStuck[] = R"({"status": "1", "duel": {"id": "41", "status": "2"}, "time_left": "0",
                                  "first_lady": {"data": {"lady": {"id": "2001"}}}, "second_lady": {}})";
    pageant.panelJudge->ShowWaitingJudge(BeautyPageantData::ParseDuelActive(Json::Parse(kStuck)));
    Step(2);
    ASSERT_EQ(Sent("beautypageant/check/duel/status"), 1);
    for (int round = 0; round < 5; ++round) {
        // Answers only while a request waits. With the pause kept, that happens in the first
        // round, and the other four just let frames pass.
        if (Waiting("beautypageant/check/duel/status")) Answer("beautypageant/check/duel/status", kStuck);
        Step(2);
    }
    EXPECT_EQ(Sent("beautypageant/check/duel/status"), 1);
    RunFor(BeautyPageantJudge::kStatusCheckPause);
    EXPECT_EQ(Sent("beautypageant/check/duel/status"), 2);
}

TEST_F(PageantTest, AClaimAnsweredAfterANewDuelCameFirstMarksTheDuelThatWasClaimed) {
    BeautyPageant& pageant = EnterWithData();
    BeautyPageantScrollerPanel& history = *pageant.panelScroller;
    // The history is opened and given a second, because the claim is pressed on a live cell and
    // the cell for index 1 must exist.
    history.Show();
    RunFor(1);
    auto* cell = dynamic_cast<BeautyPageantScrollerCellView*>(history.recycledList->GetCellViewAtDataIndex(1));
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->CurrentData()->duelId, "21");
    history.OnPressCellViewCollect(*cell);
    // The new duel goes on top while the claim is under way, so 21 moves from index 1 to 2 and 31
    // takes index 1. A claim that remembered its index would mark 31, so the result has to follow
    // the duel itself.
    history.SetData(BeautyPageantData::ParseDuelActive(Json::Parse(R"({"duel": {"id": "41", "status": "1"}})")));
    Answer("beautypageant/claim/reward", R"({"status": "1"})");
    Step(2);
    const std::vector<BeautyPageantDataPtr>& rows = history.Rows();
    EXPECT_EQ(rows[2]->duelId, "21");
    EXPECT_FALSE(rows[2]->isRewardAvailable);
    EXPECT_TRUE(rows[1]->isDuelActive) << "the duel that took its place is untouched";
    EXPECT_EQ(pageant.unclaimedRewardsCount, 0);
    EXPECT_EQ(pageant.unclaimedRewardsAmount, 0);

    // A second claim of the same duel is refused, and changes nothing.
    history.OnPressCellViewCollect(*cell);
    Answer("beautypageant/claim/reward", R"({"status": "0", "message": "This reward has been collected already."})");
    Step(2);
    EXPECT_EQ(ErrorShown(), "This reward has been collected already.");
    // The first claim took the count from 1 to 0, and a refused one must not push it below zero.
    EXPECT_EQ(pageant.unclaimedRewardsCount, 0);
}

TEST_F(PageantTest, AClaimFromThePanelTakesTheRowsRewardEvenAfterSheHasMovedOn) {
    BeautyPageant& pageant = EnterWithData();
    BeautyPageantJudge& panel = *pageant.panelJudge;
    // This is the record that the history itself holds, so the check at the end sees what the
    // history would show.
    const BeautyPageantDataPtr row = pageant.panelScroller->Rows().at(1);
    ASSERT_TRUE(row->isRewardAvailable);
    panel.ShowPreview(row);
    Step(2);
    panel.OnPressCollectReward();
    // The panel moves on to a pair before the claim is answered. The reward must be taken from the
    // row that was claimed, and the panel must stay on pair j1.
    panel.ShowJudging(BeautyPageantData::ParseDuelActive(Json::Parse(kPair)));
    Answer("beautypageant/claim/reward", R"({"status": "1"})");
    Step(2);
    EXPECT_FALSE(row->isRewardAvailable) << "her history no longer offers what she has collected";
    EXPECT_EQ(pageant.unclaimedRewardsCount, 0);
    EXPECT_EQ(panel.CurrentDuelId(), "j1");
}

TEST_F(PageantTest, AClaimFromAReviewWithoutAReportLeavesThePanelOnCompeteAgain) {
    BeautyPageant& pageant = EnterWithData();
    // This record is parsed apart from the history and has no report, so what follows the claim
    // must work without one. Collecting then gives way to the button for competing again.
    BeautyPageantDataPtr review = BeautyPageantData::ParseReview(Json::Parse(
        R"({"duel": {"id": "21", "status": "1", "claim": "0", "reward": {"dollars": {"amount": "150"}}}})"));
    ASSERT_FALSE(review->report);
    pageant.panelJudge->ShowPreview(review);
    Step(2);
    ASSERT_TRUE(pageant.panelJudge->goCollectRewardButton->node->IsActive());
    pageant.panelJudge->OnPressCollectReward();
    Answer("beautypageant/claim/reward", R"({"status": "1"})");
    Step(2);
    EXPECT_FALSE(review->isRewardAvailable);
    EXPECT_TRUE(pageant.panelJudge->goCompeteAgainButton->node->IsActive());
    EXPECT_EQ(pageant.unclaimedRewardsCount, 0);
}

TEST_F(PageantTest, ALiveUpdateThatFinishesAWonDuelRaisesTheBadge) {
    BeautyPageant& pageant = EnterWithData();
    // Duel 31 finishes with an unclaimed reward of 150 dollars, so the count goes from 1 to 2 and
    // the amount from 150 to 300. The three keys are not part of that amount.
    pageant.panelScroller->UpdateData(BeautyPageantData::ParseDuelFinished(Json::Parse(
        R"({"duel": {"id": "31", "status": "1", "claim": "0", "reward": {"dollars": {"amount": "150"}, "keys": {"amount": "3"}}},
            "second_lady": {}, "winner_flag": "1"})")));
    pageant.panelScroller->UpdateData(BeautyPageantData::ParseDuelFinished(Json::Parse(R"({"duel": {"id": "99"}})")));
    EXPECT_EQ(pageant.unclaimedRewardsCount, 2);
    EXPECT_EQ(pageant.unclaimedRewardsAmount, 300);
    EXPECT_EQ(RowIds(pageant).size(), 3U) << "a duel that is not listed is dropped";
}

TEST_F(PageantTest, ALayerThatFailsStillCountsAsArrivedSoTheLadyShows) {
    BeautyPageant& pageant = EnterWithData();
    pageant.panelJudge->SetActive(true);
    BeautyPageantLadyView& view = *pageant.panelJudge->ladyViewLeft;
    // Three addresses are real and one is empty, so three layers load. They fail in turn by a 404,
    // a lost connection and a timeout, and each must lower the count, or the lady would stay
    // hidden for good.
    view.LoadImagesFromUrls({"img/layer-a.png", "", "img/layer-b.png", "img/layer-c.png"});
    EXPECT_EQ(view.LoadingCount(), 3) << "an empty address makes no layer";
    Step(1);
    Answer("layer-a", "", 404);
    Step(2);
    Fail("layer-b");
    Step(2);
    EXPECT_FALSE(view.IsLoaded());
    Fail("layer-c", HttpResponse::State::TimedOut);
    RunFor(1);
    EXPECT_TRUE(view.IsLoaded());
    EXPECT_EQ(view.LoadingCount(), 0);
}

TEST_F(PageantTest, APairCountsDownOnlyTheTimeThatItIsGivenToBeJudgedIn) {
    // Runs the same pair with and without a judging time. She can vote in both cases, but the
    // countdown shows only in the first.
    for (const auto& [judgeTime, counts] : {std::pair{R"(, "judge_time": "30")", true}, std::pair{"", false}}) {
        BeautyPageant& pageant = EnterWithData();
        pageant.OnPressJudge();
        Step(1);
        std::string pair = kPair;
        // The 20 is the length of the text being replaced, so the two must change together, or the
        // pair is no longer valid JSON.
        pair.replace(pair.find(R"(, "judge_time": "30")"), 20, judgeTime);
        Answer("beautypageant/search/duels/judge", pair);
        Step(2);
        // Both pictures have to finish, even by failing, before the vote buttons are expected to
        // show.
        Fail("img/a.png");
        Fail("img/b.png");
        RunFor(1);
        BeautyPageantJudge& panel = *pageant.panelJudge;
        ASSERT_TRUE(panel.node->Find("goVoteButtonLeft")->IsActive());
        EXPECT_EQ(panel.node->Find("goTimeout")->IsActive(), counts) << judgeTime;
    }
}

TEST_F(PageantTest, ANewSizeClosesThePulledUpHistory) {
    BeautyPageant& pageant = EnterWithData();
    BeautyPageantScrollerPanel& history = *pageant.panelScroller;
    history.Show();
    RunFor(1);
    ASSERT_TRUE(history.IsOpen());
    // Making the panel 40 taller while it is open must both mark it closed and switch its node
    // off.
    history.node->SetSize(history.node->Size() + Vec2{0, 40});
    Step(2);
    EXPECT_FALSE(history.IsOpen());
    EXPECT_FALSE(history.node->IsActive());
}

TEST_F(PageantTest, ARecycledRowShowsOnlyTheFaceOfTheDuelItShows) {
    BeautyPageant& pageant = EnterWithData();
    BeautyPageantScrollerPanel& history = *pageant.panelScroller;
    history.Show();
    RunFor(1);
    auto* cell = dynamic_cast<BeautyPageantScrollerCellView*>(history.recycledList->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(cell);
    // Builds a log entry with the given id and avatar address, so the two rows differ in whose
    // face they ask for.
    auto rowOf = [](const char* id, const char* avatar) {
        return BeautyPageantData::ParseLogEntry(
            Json::Parse(std::string(R"({"id": ")") + id +
                        R"(", "display_lady": {"lady": {"id": "7"}, "info": {"avatar": ")" + avatar + R"("}}})"));
    };
    // Setting the same cell twice in a row does what recycling does: the first face is still
    // loading when the cell takes another duel.
    cell->Set(rowOf("51", "img/first-face.png"), &history);
    cell->Set(rowOf("52", "img/second-face.png"), &history);
    Step(1);
    Answer("first-face", "", 404);
    Step(1);
    EXPECT_FALSE(cell->rawImgLadyAvatar->GetSprite()) << "the first row's face came after the cell moved on";
    // A failed download still leaves the cell with a sprite, so a 404 is enough to show whose
    // answer was used: the first must change nothing, the second must fill the picture.
    Answer("second-face", "", 404);
    Step(1);
    EXPECT_TRUE(cell->rawImgLadyAvatar->GetSprite());
}

} // namespace
} // namespace velmora

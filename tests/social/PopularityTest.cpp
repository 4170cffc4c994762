/*
 * Drives the popularity panel against a fake server: a test opens the panel, presses its handlers,
 * feeds canned JSON to the requests that wait, and steps the shell so the answers take effect. It
 * then checks how many requests went out, what the stat rows show, and what reached PlayerData,
 * StaticData and the close event. A request stays pending until the test answers it, so the order
 * of clicks, answers and steps is itself what is being tested.
 */
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/state/records/PopularityNotifications.h"
#include "social/popularity/Popularity.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ErrorPopupController.h"

namespace velmora {
namespace {

using StatType = PopularityStat::Type;

// Gives all six stats the same numbers, so a test can use any row: a total of 40 (10 + 12 + 6 + 9
// + 3), and a training price of 150 dollars or 20 fp. The text in more is spliced in before the
// closing brace, so it must start with a comma.
std::string Details(const std::string& more = "") {
    std::string answer = R"({"status": "1", "fp": "300")";
    for (const char* stat : {"style", "creativity", "devotion", "beauty", "generosity", "loyalty"}) {
        answer += std::string(R"(, ")") + stat + R"(": {"stats_all": "40", "stats": {"direct": {"value": "10"},
                  "fashion": {"value": "12"}, "club": {"value": "6"}, "boyfriend": {"value": "9"},
                  "vip": {"value": "3"}}, "prices": {"dollars": "150", "fp": "20"}})";
    }
    return answer + more + "}";
}

class PopularityTest : public ShellTest {
protected:
    // The player id is set before the click. The first steps let the panel appear and send its
    // request, and the later ones let it read the answer. Passing an empty string answers the
    // request with nothing instead of leaving it pending.
    Popularity& Open(const std::string& details = Details()) {
        PlayerData.playerId = "1001";
        gui.OnPopularityClick();
        Step(2);
        Popularity& panel = *Ref<Popularity>(FindAnywhere<Popularity>());
        Answer("popularity/get/details", details);
        Step(2);
        return panel;
    }

    // Counts answered and pending requests alike, since the test began. Matching the end of the
    // URL keeps popularity/train apart from popularity/trainFp.
    int Sent(std::string_view route) const {
        int count = 0;
        for (const FakeHttp::Exchange& exchange : http.sent) count += exchange.request.url.ends_with(route);
        return count;
    }
};

TEST_F(PopularityTest, TheResetPaysOnceAndOnlyAtAPriceShownSinceThePopupOpened) {
    PlayerData.diamonds = 500;
    Popularity& panel = Open();
    // The first press comes before any price is known and the second after the price was refused,
    // so neither may send a reset. With 500 diamonds, lack of money can't be the reason.
    panel.OpenResetPointsPopup();
    panel.ResetPopularityPoints();
    Answer("popularity/get/reset/price", R"({"status": "0", "message": "Resets are closed for today."})");
    panel.ResetPopularityPoints();
    EXPECT_EQ(Sent("popularity/reset/fashion_points"), 0);

    panel.OpenResetPointsPopup();
    Answer("popularity/get/reset/price", R"({"status": "1", "resetPrice": {"current": {"currency": "3", "price": "60"},
                                             "next": {"currency": "3", "price": "80"}}})");
    EXPECT_EQ(panel.currentResetPrice, (Price{Resource::Diamonds, 60}));
    panel.ResetPopularityPoints();
    // The second press lands while the first reset is still unanswered, and the count must stay at
    // one.
    panel.ResetPopularityPoints();
    EXPECT_EQ(Sent("popularity/reset/fashion_points"), 1);
    Answer("popularity/reset/fashion_points", R"({"status": "1"})");
    // Reopening must forget the old price of 60: this press comes before a new price arrives, so
    // the count stays at one although she could pay.
    panel.OpenResetPointsPopup();
    panel.ResetPopularityPoints();
    EXPECT_EQ(Sent("popularity/reset/fashion_points"), 1);
}

TEST_F(PopularityTest, AResetDearerThanHerDiamondsOrDollarsIsNotSent) {
    // Each price is one more than she has: 200 against 199 dollars, then 61 against 60 diamonds.
    for (const auto& [currency, amount] : {std::pair{"1", 200}, {"3", 61}}) {
        PlayerData.dollars = 199;
        PlayerData.diamonds = 60;
        Popularity& panel = Open();
        panel.OpenResetPointsPopup();
        Answer("popularity/get/reset/price", R"({"status": "1", "resetPrice": {"current": {"currency": ")" +
                                                 std::string(currency) + R"(", "price": ")" + std::to_string(amount) +
                                                 R"("}, "next": {"currency": "3", "price": "80"}}})");
        panel.ResetPopularityPoints();
        EXPECT_EQ(Sent("popularity/reset/fashion_points"), 0) << currency;
        // The old panel gets time to go before the next pass, because Open takes whichever panel
        // FindAnywhere returns.
        panel.Close();
        Step(30);
    }
}

TEST_F(PopularityTest, EveryTrainingAnswerButSuccessLeavesBothButtonsReadyAndAsksForTheDetailsAgain) {
    Popularity& panel = Open();
    PopularityStatRow& row = *panel.styleRow;
    panel.OnStatClick(&row);
    // An empty answer reaches no handler, and must free the row all the same.
    int details = Sent("popularity/get/details");
    // Covers a refusal without a message, a body that isn't JSON, a refusal with a message, and an
    // empty body. Open has already asked for the details once, so the expected count runs 2, 3, 4,
    // 5.
    for (const std::string answer :
         {R"({"status": "0"})", "<html></html>", R"({"status": "0", "message": "No."})", ""}) {
        row.OnTrainWithPointsClick();
        EXPECT_FALSE(row.btnPopularityBuy->button->IsInteractable());
        Answer("popularity/trainFp", answer);
        Step(2);
        EXPECT_TRUE(row.btnPopularityBuy->button->IsInteractable()) << answer;
        EXPECT_TRUE(row.btnMoneyBuy->button->IsInteractable()) << answer;
        EXPECT_FALSE(row.popularityBuyLoadingCircle->IsActive()) << answer;
        // The prices she tries again at are the server's.
        EXPECT_EQ(Sent("popularity/get/details"), ++details) << answer;
        // Answering the details here leaves no request pending when the next pass trains again.
        Answer("popularity/get/details", Details());
        Step(2);
    }
}

TEST_F(PopularityTest, ATrainingRefreshesTheRowsWithoutTakingThemOffTheScreen) {
    Popularity& panel = Open();
    PopularityStatRow& row = *panel.styleRow;
    panel.OnStatClick(&row);
    row.OnTrainWithPointsClick();
    Answer("popularity/trainFp", R"({"status": "1", "lady_stats": {}})");
    Step(1);
    // One request came from Open and one from the training. The second is still unanswered, so the
    // next two checks see the row in the middle of its refresh.
    EXPECT_EQ(Sent("popularity/get/details"), 2);
    EXPECT_TRUE(row.node->IsActiveInTree());
    EXPECT_TRUE(row.isExpanded);
    Answer("popularity/get/details", Details());
    Step(2);
    EXPECT_TRUE(row.btnPopularityBuy->button->IsInteractable());
}

TEST_F(PopularityTest, ADollarTrainingAtExactlyHerDollarsIsSentAndOneDollarLessIsNot) {
    Popularity& panel = Open();
    PopularityStatRow& row = *panel.styleRow;
    // The price in Details is 150 dollars, so 149 is refused on the client and 150 goes out. This
    // holds without expanding the row first.
    PlayerData.dollars = 149;
    row.OnTrainWithDollarsClick();
    EXPECT_EQ(Sent("popularity/train"), 0);
    PlayerData.dollars = 150;
    row.OnTrainWithDollarsClick();
    EXPECT_EQ(Sent("popularity/train"), 1);
    EXPECT_EQ(http.Waiting("popularity/train").Field("type"), "style");
}

TEST_F(PopularityTest, OneRowIsExpandedAtATime) {
    Popularity& panel = Open();
    panel.OnStatClick(panel.styleRow);
    panel.OnStatClick(panel.beautyRow);
    EXPECT_FALSE(panel.styleRow->isExpanded);
    EXPECT_TRUE(panel.beautyRow->isExpanded);
    EXPECT_EQ(panel.selectedStat, StatType::Beauty);
    // Clicking the expanded row again collapses it and leaves no stat selected. The flag flips at
    // once, while its details are checked only after the collapse has had time to finish.
    panel.OnStatClick(panel.beautyRow);
    EXPECT_FALSE(panel.beautyRow->isExpanded);
    EXPECT_EQ(panel.selectedStat, StatType::Unused);
    RunFor(1);
    EXPECT_FALSE(panel.beautyRow->detailsParent->IsActive());
}

TEST_F(PopularityTest, TrendsAndFlagsStayUntilAnAnswerBringsNewOnes) {
    Popularity& panel = Open(Details(R"(, "popularity_stat_flags": {"weak": "1", "style": "up", "beauty": "down",
        "devotion": "level"}, "notifications": {"has_main_notification": true,
        "has_stat_notification": {"style": {"fashion_points": true, "dollars": false}}})"));
    EXPECT_TRUE(panel.isWeak);
    // The words map to numbers: up is 1, down is -1 and level is 0.
    EXPECT_EQ(PlayerData.stats[StatType::Style].flag, 1);
    EXPECT_EQ(PlayerData.stats[StatType::Beauty].flag, -1);
    EXPECT_EQ(PlayerData.stats[StatType::Devotion].flag, 0);
    EXPECT_TRUE(panel.styleRow->goArrowIndicatorGreen->IsActive());
    EXPECT_TRUE(panel.styleRow->goPlusNotificationDot->IsActive());
    EXPECT_TRUE(StaticData.hasPopularityAction);

    TutorialData.isEnabled = true;
    panel.OnStatClick(panel.styleRow);
    panel.styleRow->OnTrainWithPointsClick();
    Answer("popularity/trainFp", R"({"status": "1", "lady_stats": {}})");
    // This answer has no popularity_stat_flags, so weak and the trend of 1 for style must survive
    // it. The pending action must also survive has_main_notification being false.
    Answer("popularity/get/details", Details(R"(, "notifications": {"has_main_notification": false})"));
    Step(2);
    EXPECT_TRUE(panel.isWeak);
    EXPECT_EQ(PlayerData.stats[StatType::Style].flag, 1);
    EXPECT_TRUE(StaticData.hasPopularityAction);
    EXPECT_TRUE(Popularity::hasStatBeenIncreased);
}

TEST_F(PopularityTest, ClosingTellsWhoeverFollowsHerStats) {
    Popularity& panel = Open();
    int closes = 0;
    // The counter proves that the handler ran; the expectation inside it would pass unnoticed if
    // it were never called. The total of 40 is stats_all from Details.
    PopularityNotifications::OnPopularityCloseEvent.Connect(&owner, [&](const PopularityStatsTable& stats) {
        ++closes;
        EXPECT_EQ(stats.at(StatType::Loyalty).total, 40);
    });
    panel.Close();
    EXPECT_EQ(closes, 1);
}

TEST_F(PopularityTest, DetailsThatBringNothingToReadAreAskedForAgain) {
    Popularity& panel = Open("");
    EXPECT_FALSE(panel.styleRow->node->IsActiveInTree());
    // Long enough for the panel to ask again by itself; the next Answer needs that second request
    // to be waiting.
    RunFor(2.5);
    Answer("popularity/get/details", Details());
    RunFor(0.5);
    EXPECT_TRUE(panel.styleRow->node->IsActiveInTree());
    EXPECT_EQ(panel.styleRow->statType, StatType::Style);
    EXPECT_FALSE(FindAnywhere<ErrorPopupController>());
}

TEST_F(PopularityTest, OnlyTheThirdDetailsInARowThatBringNothingOfferToReconnect) {
    Open("");
    RunFor(2.5);
    // An unreadable body counts as a failure just like an empty one. The two mixed here stay below
    // the limit, and the third opens the error dialog.
    Answer("popularity/get/details", "not json");
    RunFor(2.5);
    EXPECT_FALSE(FindAnywhere<ErrorPopupController>());
    Answer("popularity/get/details", "");
    RunFor(0.5);
    EXPECT_TRUE(FindAnywhere<ErrorPopupController>());
    // Once the dialog is up the panel must stop asking: one request from Open and two retries make
    // three.
    RunFor(5);
    EXPECT_EQ(Sent("popularity/get/details"), 3);
}

} // namespace
} // namespace velmora

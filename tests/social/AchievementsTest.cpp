/*
 * Checks how one achievement stage is parsed and how AchievementsBook sorts stages into
 * categories, tracks which of them wait, and takes in claims and later answers. Achievement and
 * List build the server's JSON as text, so the tests pass through the real parsing. In these tests
 * a stage of status 4 is claimable and waits, while one of status 1 does not.
 */
#include <gtest/gtest.h>

#include "social/achievements/AchievementsBook.h"

namespace velmora {
namespace {

/// An achievement object of the list answer, at a stage of that status.
std::string Achievement(const std::string& questId, const std::string& category, int status,
                        const std::string& isCompleted = "False") {
    // The numbers are quoted, as strings. The id, category, status and finished flag vary; the
    // rest is fixed, such as stage 2 of 3 and a required score of 10.
    return R"({"quest_id":")" + questId + R"(","description":"Goal )" + questId + R"(","progress_percentage":"40",
        "completed_stages":"1","current_stage":"2","total_stages":"3","is_completed":")" +
           isCompleted + R"(",
        "current_achievement":{"required_score":"10","status":")" +
           std::to_string(status) + R"(","category_name":")" + category +
           R"(","reward":{"type":"credits","amount":"5"}}})";
}

// Both arguments are the inside of a JSON object, without its braces: key and value pairs, joined
// by commas.
Json List(const std::string& main, const std::string& social) {
    return Json::Parse(R"({"main":{)" + main + R"(},"social":{)" + social + "}}");
}

TEST(AchievementData, ReadsAStageAndCountsOnlyTrueAsFinished) {
    // The status is 5 in every case, so the flag's text alone makes the difference. Letter case
    // does not matter, but "1" does not count as true.
    const std::pair<std::string, bool> cases[] = {{"True", true}, {"TRUE", true}, {"1", false}, {"False", false}};
    for (const auto& [text, finished] : cases) {
        const AchievementData data = AchievementData::Parse(Json::Parse(Achievement("7", "main", 5, text)));
        EXPECT_EQ(data.areAllStagesClaimed, finished) << text;
        EXPECT_EQ(data.IsFinished(), finished) << text;
    }
    const AchievementData data = AchievementData::Parse(Json::Parse(Achievement("7", "main", 4)));
    EXPECT_EQ(data.currentQuestId, "7");
    EXPECT_EQ(data.categoryName, "main");
    EXPECT_EQ(data.currentStageRewardType, "credits");
    EXPECT_EQ(data.requiredScore, "10");
    EXPECT_TRUE(data.IsClaimable());
}

// The stage shown is claimable and unfinished. Taking over the next one must replace its id, 7 by
// 8, and its finished state too.
TEST(AchievementData, TheLastStageClaimedTakesOverTheFinishedLook) {
    AchievementData shown = AchievementData::Parse(Json::Parse(Achievement("7", "main", 4)));
    shown.TakeOverStage(AchievementData::Parse(Json::Parse(Achievement("8", "main", 5, "True"))));
    EXPECT_EQ(shown.currentQuestId, "8");
    EXPECT_TRUE(shown.IsFinished());
}

TEST(AchievementsBook, OpensOnTheAnnouncedStagesCategoryElseOnTheFirstThatWaits) {
    const Json answer = List("\"a\":" + Achievement("1", "main", 4), "\"b\":" + Achievement("2", "social", 4));
    // Both categories have a stage that waits. Announcing "2" must therefore open social even
    // though main comes first, and "9" is an id that neither holds.
    const std::pair<std::string, std::string> cases[] = {{"2", "social"}, {"", "main"}, {"9", ""}};
    for (const auto& [announced, category] : cases) {
        AchievementsBook book;
        // ReadAll can write to the stage it is given, so each case passes a copy of its own.
        std::string stage = announced;
        EXPECT_EQ(book.ReadAll(answer, stage), category) << announced;
        EXPECT_TRUE(book.HasWaitingStage("main"));
        EXPECT_TRUE(book.HasWaitingStage("social"));
    }
    AchievementsBook book;
    // Nothing is announced, so ReadAll fills in the id of the stage it chose: "1", the one that
    // waits in main.
    std::string stage;
    book.ReadAll(answer, stage);
    EXPECT_EQ(stage, "1");
    EXPECT_EQ(book.Find("items"), nullptr);
}

TEST(AchievementsBook, AClaimEndsTheWaitOfItsCategoryAndALaterAnswerAddsNoNewGoal) {
    AchievementsBook book;
    std::string stage;
    book.ReadAll(List("\"a\":" + Achievement("1", "main", 4) + ",\"b\":" + Achievement("3", "main", 1),
                      "\"c\":" + Achievement("2", "social", 4)),
                 stage);
    // The claimed stage 2 gives way to stage 4, which does not wait. The book is keyed by quest
    // id, so 4 is found and 2 is gone, whatever key the JSON used.
    book.OnClaimed("social", "2", AchievementData::Parse(Json::Parse(Achievement("4", "social", 1))));
    EXPECT_FALSE(book.HasWaitingStage("social"));
    EXPECT_TRUE(book.Find("social")->contains("4"));
    EXPECT_FALSE(book.Find("social")->contains("2"));
    EXPECT_TRUE(book.HasWaitingStage("main"));

    // Goal 3 is known and now claimable, so it is updated; 99 was not in the first answer and must
    // stay out.
    const Json later = List("\"b\":" + Achievement("3", "main", 4) + ",\"x\":" + Achievement("99", "main", 0), "");
    EXPECT_TRUE(book.ReadAgain(later, "main", stage));
    const AchievementsBook::Category& main = *book.Find("main");
    // Goal 3 stood second in main in the first answer and stands first in this one, so its index
    // follows the later order.
    EXPECT_EQ(main.at("3").siblingIndex, 0);
    EXPECT_TRUE(main.at("3").IsClaimable());
    EXPECT_FALSE(main.contains("99"));
    EXPECT_FALSE(book.ReadAgain(later, "social", stage));
}

} // namespace
} // namespace velmora

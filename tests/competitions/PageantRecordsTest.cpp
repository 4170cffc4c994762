/*
 * Checks how pageant answers become duel records, with one parser for each kind of answer: a
 * running duel, a finished one and an entry of the log. It also covers two helpers, one that picks
 * the lady a history row shows and one that pulls a list of duels out of an answer. Optional parts
 * such as the second lady, the report or a list are tested for presence before use.
 */
#include <gtest/gtest.h>

#include "competitions/pageant/records/BeautyPageantData.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

TEST(PageantRecordsTest, AnActiveDuelReadsItsDuelTimesAndLadies) {
    const Json answer = Json::Parse(R"({"duel": {"id": "11", "status": "2", "judge_time": "30"}, "time_left": "0",
        "first_lady": {"lady_image": {"images": ["img/a.png", "img/b.png"]}, "data": {"lady": {"id": "1"}}}})");
    const BeautyPageantDataPtr record = BeautyPageantData::ParseDuelActive(answer);
    EXPECT_EQ(record->duelId, "11") << "an absent duel id is the id";
    EXPECT_EQ(record->status, 2);
    EXPECT_FLOAT_EQ(record->judgeTimeout, 30);
    EXPECT_TRUE(record->isDuelActive);
    EXPECT_EQ(record->timeLeft, 0) << "no time left is kept as it is, not made a moment";
    ASSERT_TRUE(record->ladyDataLeft);
    EXPECT_EQ(record->ladyDataLeft->ladyImageUrls.size(), 2U);
    // The answer has no second lady, so the right side stays empty instead of holding a blank
    // record.
    EXPECT_FALSE(record->ladyDataRight);
}

TEST(PageantRecordsTest, TheRewardIsReadOnlyWhereThereIsOne) {
    // A claim of "0" is what makes a reward available: without the field it is not, and with "1"
    // it is already taken, though its 150 dollars are still read. A reward of false with claim "0"
    // stays available with both amounts at zero.
    const struct {
        const char* entry;
        bool available;
        int dollars;
        int keys;
    } cases[] = {
        {R"({"id": "1", "status": "1"})", false, 0, 0},
        {R"({"id": "1", "status": "1", "claim": "0", "reward": false})", true, 0, 0},
        {R"({"id": "1", "status": "1", "claim": "0", "reward": {"dollars": {"amount": "150"}, "keys": {"amount": "3"}}})",
         true, 150, 3},
        {R"({"id": "1", "status": "1", "claim": "1", "reward": {"dollars": {"amount": "150"}}})", false, 150, 0},
    };
    for (const auto& [entry, available, dollars, keys] : cases) {
        const BeautyPageantDataPtr record = BeautyPageantData::ParseLogEntry(Json::Parse(entry));
        EXPECT_TRUE(record->IsWin) << entry;
        EXPECT_FALSE(record->isDuelActive) << entry;
        EXPECT_EQ(record->isRewardAvailable, available) << entry;
        EXPECT_EQ(record->rewardAmount, dollars) << entry;
        EXPECT_EQ(record->keysRewardAmount, keys) << entry;
    }
}

TEST(PageantRecordsTest, AReportThatIsNoObjectGivesNone) {
    const Json answer = Json::Parse(R"({"duel": {"id": "4", "status": "0", "report": "lost"}})");
    // The text "lost" stands where an object is expected, so the report stays empty, and callers
    // must check it before reading it.
    EXPECT_FALSE(BeautyPageantData::ParseDuelFinished(answer)->report);
    const Json good = Json::Parse(R"({"duel": {"id": "4", "report": {"duel_id": "4", "winner_lady_id": "7"}}})");
    EXPECT_EQ(BeautyPageantData::ParseDuelFinished(good)->report->winnerLadyId, "7");
}

TEST(PageantRecordsTest, ARowShowsTheOpponentUnlessSheIsMissingOrHerOwn) {
    // PlayerData is shared state, so her id is set here to match the left lady, the one shown
    // while the right lady is absent or has no name.
    PlayerData.lady_id = 2001;
    BeautyPageantData row;
    row.ladyDataLeft = DuelLadyData{.ladyId = "2001", .ladyName = "Vivienne"};
    EXPECT_EQ(row.GetDisplayLady()->ladyName, "Vivienne");
    row.ladyDataRight = DuelLadyData{.ladyId = "7", .ladyName = ""};
    EXPECT_EQ(row.GetDisplayLady()->ladyName, "Vivienne") << "a nameless opponent";
    row.ladyDataRight->ladyName = "Delphine";
    EXPECT_EQ(row.GetDisplayLady()->ladyName, "Delphine");
}

TEST(PageantRecordsTest, ALoneDuelIsAListOfOne) {
    const Json answer = Json::Parse(R"({"active_duels": {"id": "1"}, "finished_duels": [{"id": "2"}, {"id": "3"}],
                                        "other": "x"})");
    // A single object under the key is wrapped into a list of one. Text under the key and a
    // missing key both give no list at all, which differs from an empty list.
    EXPECT_EQ(TryGetDuelsList(answer, "active_duels")->size(), 1U);
    EXPECT_EQ(TryGetDuelsList(answer, "finished_duels")->size(), 2U);
    EXPECT_FALSE(TryGetDuelsList(answer, "other"));
    EXPECT_FALSE(TryGetDuelsList(answer, "absent"));
}

} // namespace
} // namespace velmora

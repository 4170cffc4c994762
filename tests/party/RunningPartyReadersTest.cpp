/*
 * Checks the functions that turn the server's JSON for a running party into plain data, and the
 * text made from that data for log lines and guest names. The readers change the party, the log
 * and the line list handed to them, so several tests feed one answer after another into the same
 * objects and look at what carried over. Missions work likewise: ReadMissions builds a list, which
 * ApplyQuestsEvent and ApplyActiveMission then change in place.
 */
#include <gmock/gmock.h>

#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "party/running/PartyRunningReaders.h"
#include "party/running/views/PartyGuestItem.h"
#include "party/running/views/PartyScheduleLogItem.h"
#include "support/core/CoreTest.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {
namespace {

using namespace PartyRunningReaders;
using testing::ElementsAre;
using Program = PartyData::PartyProgramType;
using LogType = PartyScheduleLogData::LogType;

using RunningPartyReadersTest = CoreTest;

TEST_F(RunningPartyReadersTest, ThePartyAnswerAddsThreeSecondsToAContestThatRunsAndMakesItsThemeOneLine) {
    PartyData party;
    // Numbers and flags arrive as text and are converted. Status 1 is a contest that runs, so 60
    // seconds become 63, and \r\n in the theme turns into one space, not two.
    const PartyAnswer read = ReadPartyAnswer(Json::Parse(R"({"lady_role":"2","time_left":"90000",
        "can_lady_vote":"TRUE","guests_count":{"all":"12","online":"3"},"photo_contest_status":"1",
        "photo_contest_time_remaining":"60","photo_theme":"Roses\r\nand\npearls","socket_rooms":[]})"),
                                             party);
    EXPECT_EQ(party.photoContestTimeLeft, 63);
    EXPECT_EQ(party.photoContestTheme, "Roses and pearls");
    EXPECT_TRUE(party.canVoteForParty);
    EXPECT_EQ(party.guestsCount, 12);
    EXPECT_EQ(read.onlineCount, 3);
    EXPECT_TRUE(read.joinsRooms);
    EXPECT_FALSE(read.socketRooms) << "an empty list keeps the rooms of the party's last answer";

    ReadPartyAnswer(Json::Parse(R"({"photo_contest_status":"3","photo_contest_time_remaining":"500"})"), party);
    EXPECT_EQ(party.photoContestTimeLeft, 63) << "a finished contest keeps its time";
}

TEST_F(RunningPartyReadersTest, FiveWinnersInThreeColumnsMakeTwoRowsTheSecondWithOneEmptyPlace) {
    std::vector<ContestPhotoRef> winners(5);
    for (auto& winner : winners) winner = std::make_shared<PartyPhotoContestPhoto>();
    // Five over three rounds up to two rows: winners 0 to 2 fill the first, 3 and 4 begin the
    // second, and a null pointer holds its third place.
    const auto rows = WinnerRows(winners, 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], winners[3]);
    EXPECT_EQ(rows[1][1], winners[4]);
    EXPECT_EQ(rows[1][2], nullptr);
}

TEST_F(RunningPartyReadersTest, AChatMessageLosesItsTrailingSpacesAndItsEntities) {
    // The ids passed last are 5 and 3. The message's lady_id is 5, which makes it her own, while 3
    // matches neither of its ids, so it is not marked as the host's.
    const PartyChatMessageData message = ReadChatMessage(
        Json::Parse(R"({"id":"7","lady_id":"5","player_id":"9","lady_name":"Mia","message":"Tea &amp; cake   ",
                        "created_on":"2025-06-02 12:00:00"})"),
        "5", "3");
    EXPECT_EQ(message.message, "Tea & cake");
    EXPECT_TRUE(message.isMe);
    EXPECT_FALSE(message.isHost);
    EXPECT_EQ(FormatDateTime(message.time, "%H:%M"), "12:00");
}

TEST_F(RunningPartyReadersTest, ThePartysWelcomeComesOnceAnOpeningWhateverTheRefreshesBring) {
    PartyData party;
    ScheduleLog log;
    std::vector<PartyScheduleLogData> lines;
    // The log is empty, so the one line found is the welcome that the reader adds itself. It did
    // not come from the server, and the last id stays 0.
    const Json empty = Json::Parse(R"({"program":"2","log_messages":{}})");
    ReadScheduleAnswer(empty, party, log, lines);
    ReadScheduleAnswer(empty, party, log, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].logType, LogType::PartyStart);
    EXPECT_EQ(log.lastLogId, "0");
    EXPECT_EQ(party.currentProgram, Program::Meal);
}

TEST_F(RunningPartyReadersTest, LiveLinesTakeTheLastIdWithOneAfterItAndAToastBringsTheBonusBack) {
    PartyData party;
    party.currentProgram = Program::Meal;
    ScheduleLog log;
    std::vector<PartyScheduleLogData> lines;
    // An answer keys its lines by id, while the events below send a list without ids. Each live
    // line takes the last id with a 1 after it: 57 leads to 571 for the toast, then 5711 and 57111
    // for the ceremony read twice.
    ReadScheduleAnswer(Json::Parse(R"({"log_messages":{"57":{"date":"2025-06-02 11:00:00","log_type":"1",
        "message":{"program":"2"}}}})"),
                       party, log, lines);
    const Json toast =
        Json::Parse(R"({"log_messages":[{"date":"2025-06-02 12:00:00","log_type":"1","tag_values":{"program":"3"}}]})");
    const Json ceremony =
        Json::Parse(R"({"log_messages":[{"date":"2025-06-02 12:01:00","log_type":"1","tag_values":{"program":"5"}}]})");
    ReadScheduleEvent(toast, party, log, lines);
    EXPECT_TRUE(party.canTakeProgramBonus);
    party.canTakeProgramBonus = false;
    party.programBonusCooldown = 30;
    ReadScheduleEvent(ceremony, party, log, lines);
    ReadScheduleEvent(ceremony, party, log, lines);
    EXPECT_FALSE(party.canTakeProgramBonus) << "the ceremony has no bonus of its own";
    EXPECT_EQ(party.programBonusCooldown, 30);
    EXPECT_EQ(lines.at(3).logId, "5711");
    EXPECT_EQ(log.lastLogId, "57111");
    EXPECT_EQ(lines.back().logProgram, Program::Ceremony);
}

TEST_F(RunningPartyReadersTest, MissionsListCompletedOnesLastFirstThenTheOneInProgressAndASoloStopsAtItsTarget) {
    // The solo score of 7 is cut to the required 5. The completed missions arrive as A, B and are
    // listed as B, A, ahead of the active one. Lady 2001 is both the id passed in and a
    // participant.
    const MissionsAnswer read = ReadMissions(Json::Parse(R"({
        "active_mission":{"quest_id":"85","quest_data_id":"1","title":"t","score":"7","required":"5","type":"Solo",
                          "can_take_reward":"False","participants":{"2001":{"name":"Me","score":"0"}}},
        "completed_missions":[{"quest_id":"83","quest_data_id":"A","title":"a"},{"quest_id":"84","quest_data_id":"B"}]})"),
                                             2001);
    ASSERT_EQ(read.missions.size(), 3u);
    EXPECT_EQ(read.missions[0].missionDataId, "B");
    EXPECT_EQ(read.missions[1].missionDataId, "A");
    EXPECT_EQ(read.missions[2].currentProgress, 5);
    EXPECT_TRUE(read.isActiveMissionRewardTaken) << "she took part and the reward is no longer to take";
}

TEST_F(RunningPartyReadersTest, AGroupMissionThatSheHelpedToItsTargetGivesOneCompletedCopyAndNoneToAnyoneElse) {
    const Json answer = Json::Parse(R"({"active_mission":{"quest_id":"93","quest_data_id":"9","title":"t",
        "score":"8","required":"10","type":"1","reward":{"fp":"15"},"participants":{"2001":{"name":"Me","score":"2"}}}})");
    const Json scored = Json::Parse(
        R"({"active_mission":{"time_left":"60","score":"10","required":"10","lady_id":"77","lady_name":"Ana"}})");
    // The answer names 2001 as a participant and not 3003, so the event that lifts the score from
    // 8 to 10 makes a copy for the first alone. Each lady starts from a freshly read list.
    for (const auto& [ownLady, copies] : {std::pair{2001, 1}, {3003, 0}}) {
        std::vector<PartyMissionData> missions = ReadMissions(answer, ownLady).missions;
        EXPECT_EQ(ApplyQuestsEvent(scored, missions, false, ownLady), copies == 1);
        EXPECT_FALSE(ApplyQuestsEvent(scored, missions, false, ownLady)) << "no second copy";
        ASSERT_EQ(missions.size(), 1u + copies);
        EXPECT_EQ(MissionInProgress(missions)->participants.back().name, "Ana");
        if (copies) EXPECT_EQ(missions[0].fashionPointsAmount, 15);
    }
    std::vector<PartyMissionData> taken = ReadMissions(answer, 2001).missions;
    EXPECT_FALSE(ApplyQuestsEvent(scored, taken, true, 2001)) << "after her reward is taken";
}

TEST_F(RunningPartyReadersTest, ANewMissionTakesThePlaceOfTheOneInProgressWithItsDescriptionFromTheTable) {
    std::vector<PartyMissionData> missions = {{.missionId = "85", .participants = {{.ladyId = 1}}}};
    EXPECT_TRUE(ApplyActiveMission(Json::Parse(R"({"active_mission":{"quest_id":"107","title":"Duel night",
        "score":"0","required":"3","tag_values":{"description":"3"}}})"),
                                   missions));
    EXPECT_EQ(missions[0].description, "party_quest_description_84");
    EXPECT_TRUE(missions[0].participants.empty());
    // None of these ids gives a key; one starts with a zero and one is empty. The two that do give
    // one lie 23 above the number in it: 107 leads to 84 and 111 to 88.
    for (const char* id : {"129", "82", "083", ""}) EXPECT_EQ(GetMissionDescription(id, "3"), "") << id;
    EXPECT_EQ(GetMissionDescription("111", "3"), "party_quest_description_88");
}

TEST_F(RunningPartyReadersTest, LogLinesColourTheirNamesWithoutReadingThemAsMarkup) {
    PartyData party;
    const auto line = [&](LogType type, PartyScheduleLogData log = {}) {
        log.logType = type;
        return PartyScheduleLogItem::LogMessage(log, party);
    };
    EXPECT_EQ(line(LogType::GuestToast, {.fianceName = "Leo", .message = "<b>Cheers</b>"}),
              MarkedName("Leo") + " " + EscapeMarkup("<b>Cheers</b>"));
    EXPECT_EQ(line(static_cast<LogType>(8)), "");
    // A contest's end is shown as other dates are, never as the server wrote it.
    for (const auto& [sent, shown] : {std::pair{"2026-12-31 06:03:27", "31.12.26 06:03"}, {"soon", "soon"}}) {
        // Text that reads as a date is put day first and loses its seconds; the word soon is no
        // date, so it is kept and only escaped.
        EXPECT_EQ(line(LogType::PhotoContestStart, {.photoContestTheme = "Gold", .photoContestEndTime = sent}),
                  Translate("party_schedule_contest_theme_log", MarkedName("Gold"), EscapeMarkup(shown)));
    }
    // With no message the line is its time alone, and right to left adds a line break after it.
    // The time was not set and shows as 00:00.
    for (const auto& [isRightToLeft, shown] :
         {std::pair{false, "<color=#757575>[00:00]</color>"}, std::pair{true, "<color=#757575>[00:00]</color>\n"}})
        EXPECT_EQ(PartyScheduleLogItem::LogLine({.logType = static_cast<LogType>(8)}, party, isRightToLeft), shown);
    // U+2068 and U+2069 isolate the direction of the name between them, so a name written right to
    // left cannot move the level in brackets.
    EXPECT_EQ(PartyGuestItem::NameAndLevel({.level = 12, .name = "Mia"}), "\u2068Mia\u2069 (12)");
}

} // namespace
} // namespace velmora

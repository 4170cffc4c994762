/*
 * Checks the path of a duel from the server's JSON to what is shown. `Duel` builds an answer that
 * `GuildDuelData::Parse` turns into a record; outcomes, stars, changes of member and stat bars are
 * then worked out by rules that keep no state. `GuildDuelRecords` does keep state, so its tests
 * depend on the order of calls: which duel was asked for, which answer came first and whether a
 * replay is running.
 */
#include "guilds/duels/ChallengeRules.h"
#include "guilds/duels/GuildDuelData.h"
#include "guilds/duels/GuildDuelRules.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using GuildDuelRecordsTest = CoreTest;

// Only the attacker's id, the number of rounds and `extra` vary; the defender is club 9 and the
// status is 2 throughout. `extra` is pasted into "data" as it stands, so it must be a full key and
// value without a comma at the end.
Json Duel(const std::string& attackerId, const std::string& extra = R"("trophy": {"trophies_id": "3"})",
          int rounds = 2) {
    std::string roundList;
    for (int i = 1; i <= rounds; ++i) {
        if (i > 1) roundList += ",";
        // Doubled braces are literal ones for `fmt`. Numbers come both bare and quoted, and the
        // second event has a word where its changes would be, so the parser meets each form. Only
        // a1 and a2 are named under "attackers", so a third round has an attacker without a name
        // entry.
        roundList += fmt::format(R"({{"a": "a{0}", "d": "d1", "winner": "2", "round": {0},
            "s": {{"style": {{"a": 5, "d": 7}}, "loyalty": {{"a": "9", "d": 0}}}},
            "c": [{{"t": "egg", "who": "a", "c": {{"loyalty": -3, "style": -1}}}}, {{"t": "", "who": "ad", "c": "none"}}]}})",
                                 i);
    }
    return Json::Parse(fmt::format(R"({{"date": "2026-12-28", "hour": "15", "status": "2",
        "attacker": {{"id": "{0}", "name": "Velvet &amp; Rose", "logo": {{"1": {{"name": "shield", "num": "2", "color": "1"}}}}}},
        "defender": {{"id": "9", "name": "Opal", "logo": {{}}}},
        "data": {{"pca": "-12", "pcd": "12", {1}, "attackers": {{"a1": {{"name": "Mia", "tooltip": "Lvl 3"}}, "a2": {{"name": "Zoë"}}}},
                 "defenders": {{"d1": {{"name": "Ines"}}}}, "rounds": [{2}]}}}})",
                                   attackerId, extra, roundList));
}

TEST_F(GuildDuelRecordsTest, ADuelReadsItsClubsMembersRoundsAndEventsInOrder) {
    const GuildDuelData duel = GuildDuelData::Parse(Duel("1"));
    EXPECT_EQ(duel.attackerName, "Velvet & Rose");
    EXPECT_EQ(duel.attackerGuildLogoBig.ToString(), "shield-2-1");
    EXPECT_EQ(duel.winner, 2);
    EXPECT_EQ(duel.hour, 15);
    // The answer holds "-12"; the reward is kept without its sign.
    EXPECT_EQ(duel.attackerPrestigeReward, "12");
    EXPECT_EQ(duel.trophyID, "3");
    EXPECT_EQ(duel.attackerCount, 2);
    EXPECT_EQ(duel.defenderCount, 1);
    EXPECT_EQ(duel.memberIDtoNameMap.at("a1").tooltip, "Lvl 3");
    // a2 comes without a tooltip, which reads as empty text and does not refuse the duel.
    EXPECT_EQ(duel.memberIDtoNameMap.at("a2").tooltip, "");
    ASSERT_EQ(duel.rounds.size(), 2u);
    const GuildDuelRoundData& round = duel.rounds[1];
    EXPECT_EQ(round.attackerID, "a2");
    EXPECT_EQ(round.number, 2);
    EXPECT_EQ(round.attackerStats.at("loyalty"), 9);
    EXPECT_EQ(round.defenderStats.at("style"), 7);
    ASSERT_EQ(round.roundEvents.size(), 2u);
    // The egg aims at the first stat the server named, so the order is kept beside the changes.
    EXPECT_EQ(round.roundEvents[0].effectOrder, (std::vector<std::string>{"loyalty", "style"}));
    EXPECT_EQ(round.roundEvents[0].statsEffects.at("loyalty"), -3);
    // "none" is not an object of changes, so the event stays in the list but has no effects.
    EXPECT_TRUE(round.roundEvents[1].statsEffects.empty());
}

TEST_F(GuildDuelRecordsTest, TheRewardsSpeakForTheClubOnShowAndShowNoTrophyWithoutOne) {
    struct Case {
        std::string clubId, trophy, title, label, prestige, trophyID;
    };
    // Defenders win in each row, so club 1, the attacker, reads a loss and club 9 a win. A trophy
    // given as a plain "5" counts as no trophy, just like an answer that does not name one.
    for (const Case& c : std::vector<Case>{
             {"1", R"("trophy": {"trophies_id": "3"})", "guilds_duelpopup_lost", "Guilds_YourClubLoses", "12", "3"},
             {"9", R"("trophy": "5")", "guilds_duelpopup_won", "Guilds_YourClubWins", "12", ""},
             {"9", R"("x": 0)", "guilds_duelpopup_won", "Guilds_YourClubWins", "12", ""},
         }) {
        const GuildDuelData duel = GuildDuelData::Parse(Duel("1", c.trophy));
        const auto outcome = GuildDuelOutcome::Of(duel, c.clubId);
        EXPECT_EQ(outcome.titleTag, c.title) << c.clubId;
        EXPECT_EQ(outcome.labelTag, c.label);
        EXPECT_EQ(outcome.prestige, c.prestige);
        EXPECT_EQ(duel.trophyID, c.trophyID) << c.trophy;
    }
}

TEST_F(GuildDuelRecordsTest, AMalformedDuelIsRefusedWhole) {
    // This attacker has an id and a name but no logo, and the answer has no defender or rounds.
    // The parser throws and does not hand back a half-filled record.
    EXPECT_THROW(GuildDuelData::Parse(Json::Parse(R"({"attacker": {"id": "1", "name": "a"}})")), JsonError);
}

TEST_F(GuildDuelRecordsTest, StarsGoToWhoStillHoldsTheStat) {
    // Having more does not win the star: with 1 against 5 both sides still hold the stat, and it
    // goes to the attackers. A value of zero or below counts as lost.
    EXPECT_EQ(GuildDuelRules::StarFor(1, 5), ParticipantsType::Attackers);
    EXPECT_EQ(GuildDuelRules::StarFor(0, 1), ParticipantsType::Defenders);
    EXPECT_EQ(GuildDuelRules::StarFor(-2, 3), ParticipantsType::Defenders);
    EXPECT_EQ(GuildDuelRules::StarFor(0, 0), ParticipantsType::None);
    EXPECT_EQ(GuildDuelRules::StarFor(-1, -1), ParticipantsType::None);
}

TEST_F(GuildDuelRecordsTest, TheRoundsWinnerKeepsHerPlaceAndAnyOtherOutcomeBringsBothNextMembers) {
    // "2" names the defenders as winners, so the attacker is the one replaced; "1" is the mirror
    // case.
    const auto defenders = GuildDuelRules::WinnersOf("2");
    EXPECT_TRUE(GuildDuelRules::AttackerChanges(defenders));
    EXPECT_FALSE(GuildDuelRules::DefenderChanges(defenders));
    const auto attackers = GuildDuelRules::WinnersOf("1");
    EXPECT_FALSE(GuildDuelRules::AttackerChanges(attackers));
    EXPECT_TRUE(GuildDuelRules::DefenderChanges(attackers));
    for (const char* other : {"0", "", "3"}) {
        const auto both = GuildDuelRules::WinnersOf(other);
        EXPECT_TRUE(GuildDuelRules::AttackerChanges(both) && GuildDuelRules::DefenderChanges(both)) << other;
    }
}

TEST_F(GuildDuelRecordsTest, BarsScaleToHerLargestStatAndNeverDivideByZero) {
    const std::map<std::string, int> stats{{"style", 20}, {"loyalty", 40}, {"beauty", 0}};
    const int max = GuildDuelRules::LargestStat(stats);
    EXPECT_EQ(max, 40);
    EXPECT_FLOAT_EQ(GuildDuelRules::BarFraction(40, max), 1.0f);
    // No stats give a largest value of 0, and the fraction is then 0 and not the result of 0 / 0.
    EXPECT_FLOAT_EQ(GuildDuelRules::BarFraction(0, GuildDuelRules::LargestStat({})), 0.0f);
    // Halves round to the even neighbour: 0.25 of 10 is 2.5 and shows 2, while 0.35 of 10 is 3.5
    // and shows 4.
    EXPECT_EQ(GuildDuelRules::BarLabel(0.25f, 10), 2);
    EXPECT_EQ(GuildDuelRules::BarLabel(0.35f, 10), 4);
}

TEST_F(GuildDuelRecordsTest, AStaleLastDuelNeverReplacesTheChosenOneAndAReplayKeepsItsRecord) {
    GuildDuelRecords records;
    // The last duel and the chosen duel are asked for back to back; the chosen one's answer comes first.
    records.ChosenRequested();
    records.Offer(GuildDuelData::Parse(Duel("7", R"("x": 0)", 3)));
    // False tells the caller that the last duel was turned away; the chosen one stays current.
    EXPECT_FALSE(records.OfferLast(GuildDuelData::Parse(Duel("1"))));
    EXPECT_EQ(records.Current().attackerID, "7");

    // A duel finished live while the replay plays waits for its end.
    const GuildDuelData& playing = records.BeginReplay();
    records.Offer(GuildDuelData::Parse(Duel("8", R"("x": 0)", 1)));
    // `playing` is a reference into the records, so the offer above must neither overwrite nor
    // move that duel while the replay runs.
    EXPECT_EQ(playing.attackerID, "7");
    EXPECT_EQ(playing.rounds.size(), 3u);
    // True means that a waiting duel has now become the current one. The second call finds nothing
    // waiting and returns false.
    EXPECT_TRUE(records.EndReplay());
    EXPECT_EQ(records.Current().attackerID, "8");
    EXPECT_FALSE(records.EndReplay());
}

TEST_F(GuildDuelRecordsTest, WithoutAChosenDuelTheLastDuelIsShown) {
    GuildDuelRecords records;
    EXPECT_FALSE(records.HasDuel());
    EXPECT_TRUE(records.OfferLast(GuildDuelData::Parse(Duel("1"))));
    EXPECT_EQ(records.Current().attackerID, "1");
}

TEST_F(GuildDuelRecordsTest, HoursShowAsTheClockAndOnlyAListOffersAny) {
    EXPECT_EQ(ChallengeRules::FormatTime("5"), "5:00");
    EXPECT_EQ(ChallengeRules::FormatTime("15"), "15:00");
    EXPECT_EQ(ChallengeRules::FormatTime(""), "0:00");
    // Hours may come as numbers or as text and both end up as text. The same hours in an object,
    // as below, are not a list and give none.
    EXPECT_EQ(ChallengeRules::HoursOf(Json::Parse(R"({"duel_hours": [5, "15"]})")),
              (std::vector<std::string>{"5", "15"}));
    EXPECT_TRUE(ChallengeRules::HoursOf(Json::Parse(R"({"duel_hours": {"0": 5}})")).empty());
    EXPECT_EQ(ChallengeRules::DifficultyOf(2), "equal");
    // A number without a difficulty gives no value, so callers must check before using it.
    EXPECT_EQ(ChallengeRules::DifficultyOf(4), std::nullopt);
}

TEST_F(GuildDuelRecordsTest, TheParticipantsCounterPutsTheBracketWhereTheLanguageEnds) {
    // The last argument moves the bracket in front of the label; the numbers inside keep their
    // order.
    EXPECT_EQ(ChallengeRules::ParticipantsCounter("Participants", 3, 12, false), "Participants (3/12)");
    EXPECT_EQ(ChallengeRules::ParticipantsCounter("Participants", 3, 12, true), "(3/12) Participants");
    EXPECT_EQ(ChallengeRules::ParticipantsBracket(3, 12), "(3/12)");
}

} // namespace
} // namespace velmora

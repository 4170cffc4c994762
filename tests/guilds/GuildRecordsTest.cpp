/*
 * Checks the club's records and display rules on hand-written JSON and values, using plain tests
 * without a fixture. `ReadDuelStatus` and `GuildLog` fold several server messages into one object,
 * so their tests call them repeatedly and look at what is left after each step. Member order,
 * options and filter, the treasury split and the header's fading depend on their arguments alone,
 * and each is pinned by a few chosen values.
 */
#include <gtest/gtest.h>

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "guilds/hub/DuelState.h"
#include "guilds/hub/GuildLog.h"
#include "guilds/info/InfoPanelView.h"
#include "guilds/members/MemberRules.h"
#include "guilds/records/GuildData.h"
#include "guilds/records/PricesData.h"

namespace velmora {
namespace {

// Fills in ids and names only; the other member fields keep their defaults, so nobody starts out
// as a participant.
GuildData ClubWith(std::initializer_list<std::pair<const char*, const char*>> members) {
    GuildData club;
    for (const auto& [id, name] : members) club.members.push_back({.ladyId = id, .name = name});
    return club;
}

// `attackers` is pasted in as raw JSON and must be a whole array. The attack's id matters too: the
// same id again continues an attack, another id starts a new one.
Json Attack(const std::string& id, const std::string& attackers) {
    return Json::Parse(R"({"attack": {"id": ")" + id + R"(", "time_to_duel": 600, "defender": {"id": "7",
        "name": "Diamonds &amp; Co", "prestige": "10", "level": "3", "average_members_level": "9", "count_members": "4",
        "logo": {"1": {"name": "back", "num": "1", "color": "2"}, "2": {"name": "front", "num": "3", "color": "1"}}},
        "data": {"attackers": )" +
                       attackers + "}}}");
}

TEST(DuelState, ReadsTheWholeUpdatePastAnAttackerWhoLeftAndCountsEachAttackerOnce) {
    GuildData club = ClubWith({{"2101", "Isabella"}, {"2001", "Vivienne"}});
    Json record = Attack("31", R"(["2101", "2999", "2001"])");
    // The last argument is the viewer's lady id, which decides `isParticipatingInAttack`. 2999 is
    // not among the members and is passed over, yet 2001 behind it must still be read.
    const DuelStateRead read = ReadDuelStatus(club, record, "2001");
    EXPECT_TRUE(read.hasAttack);
    EXPECT_EQ(club.participantsInAttack, (std::vector<std::string>{"Isabella", "Vivienne"}));
    EXPECT_TRUE(club.isParticipatingInAttack);
    EXPECT_TRUE(club.members[0].isParticipating);
    EXPECT_EQ(club.attackedGuild.name, "Diamonds & Co");
    EXPECT_EQ(club.attackedGuild.membersCount, 4);
    EXPECT_TRUE(club.isDuelActive);

    // An event that repeats the attackers adds none twice.
    ReadDuelStatus(club, Attack("31", R"(["2101", "2001"])"), "2001");
    // The id is still 31, so the two names from the first read stay and are not added again.
    EXPECT_EQ(club.participantsInAttack.size(), 2u);

    // The next attack starts from nobody, and she may join it.
    ReadDuelStatus(club, Attack("32", R"(["2101"])"), "2001");
    EXPECT_EQ(club.participantsInAttack, (std::vector<std::string>{"Isabella"}));
    EXPECT_FALSE(club.isParticipatingInAttack);
    // Vivienne was marked by attack 31. The new attack has to clear the members' own marks as well
    // as the list of names, or she would still count as taking part.
    EXPECT_FALSE(club.members[1].isParticipating);
}

TEST(DuelState, ADefenceAloneMakesADuelActive) {
    GuildData club;
    // The club has no members here and the update has no "attack" part, so the duel can only be
    // active because of the defence.
    const DuelStateRead read = ReadDuelStatus(club, Json::Parse(R"({"defence": {"time_to_duel": 90,
        "attacker": {"id": "9", "name": "Moonlight Muses", "prestige": "1", "level": "2", "average_members_level": "3",
        "count_members": "5", "logo": {}}}})"),
                                              "2001");
    EXPECT_FALSE(read.hasAttack);
    EXPECT_TRUE(read.hasDefence);
    EXPECT_EQ(club.timeLeftToTheDefence, 90);
    EXPECT_EQ(club.attackingGuild.name, "Moonlight Muses");
    EXPECT_TRUE(club.isDuelActive);
}

TEST(GuildLog, ALiveLineBeforeTheListWaitsBehindItWithTheDaysInOrder) {
    GuildLog log;
    // The line arrives before the list was read, so it is held back: neither the visible list nor
    // the subheader flag changes yet.
    log.ReadLive(
        Json::Parse(R"({"id": "9", "date": "2026-12-29 12:00:00", "translation_tag": "guild_log_message_22"})"));
    EXPECT_TRUE(log.newLogsList.empty());
    EXPECT_FALSE(log.shouldUpdateSubheader);
    log.ReadList(Json::Parse(R"([
        {"id": "1", "date": "2026-12-28 09:00:00", "message": "<a href=\"lady:1\">Mia</a> joined &amp; smiled."},
        {"id": "2", "date": "2026-12-28 10:00:00", "message": "Second"},
        {"id": "3", "date": "2026-12-29 08:00:00", "message": "Third"}])"));
    std::vector<std::string> shown;
    for (const GuildLogData& line : log.newLogsList) shown.push_back(line.IsDaySeparator() ? "--" : line.id);
    EXPECT_EQ(shown, (std::vector<std::string>{"--", "1", "2", "--", "3", "9"}));
    EXPECT_EQ(log.newLogsList[1].log, "Mia joined & smiled.");
    EXPECT_TRUE(log.shouldUpdateSubheader);
    EXPECT_TRUE(log.ReadLive(Json::Parse(R"({"id": "10", "date": "2026-12-30 01:00:00", "translation_tag": "x"})")));
    // The line opens a new day, so two entries were added: the separator, now last but one, and
    // the line itself.
    EXPECT_TRUE(log.newLogsList[log.newLogsList.size() - 2].IsDaySeparator());
    // A tag without a known format gives empty text, but the line is still added.
    EXPECT_EQ(log.newLogsList.back().log, "");
}

TEST(GuildLog, FillsEachTagWithItsValuesInOrder) {
    Translation::Reset();
    struct Case {
        const char* record;
        const char* tag;
        std::vector<std::string> values;
    };
    // Values follow the order of the tag's text and not that of the JSON. Absent ones are filled
    // in: no credits give "0" and no lady gives "". Links are stripped, entities are decoded and
    // 1500 gains its thousands comma. The expected role goes through `Translate` as well, so that
    // case does not depend on the wording.
    const std::vector<Case> cases{
        {R"({"target_lady": "<a x=1>Noor</a>", "act_lady_name": "Mia"})", "guild_log_message_3", {"Noor", "Mia"}},
        {R"({"lady": "<a>Lola</a>", "dollars": 1500, "emeralds": 3})",
         "guild_log_message_4",
         {"Lola", "1,500", "3", "0"}},
        {R"({"act_lady_name": "Mia", "target_lady_name": "Noor", "role": "guilds_role_2"})",
         "guild_log_message_8",
         {"Mia", "Noor", Translate("guild_member_info_position_2")}},
        {R"({"club_name_old": "A &amp; B", "club_name_new": "C"})", "guild_log_message_14", {"", "A & B", "C"}},
        {R"({"attacker": "<a>Muses</a>", "prestige": "12"})", "guild_log_message_19", {"Muses", "12"}},
        {R"({})", "guild_log_message_22", {}},
    };
    for (const Case& each : cases) {
        const Json record = Json::Parse(std::string(R"({"translation_tag": ")") + each.tag +
                                        R"(", "translation_values": )" + each.record + "}");
        EXPECT_EQ(GuildLog::ValuesInOrder(record), each.values) << each.tag;
    }
    // An unknown tag gives no list at all, which differs from tag 22 above, whose list is there
    // but empty.
    EXPECT_FALSE(GuildLog::ValuesInOrder(Json::Parse(R"({"translation_tag": "guild_log_message_99"})")));
    EXPECT_EQ(GuildLog::FormatSocketLogMessage(Json::Parse(R"({"translation_tag": "guild_log_message_99"})")), "");
}

TEST(MemberRules, OrderByRoleThenLevelKeepingTheServersOrderForEquals) {
    std::vector<MemberData> members{{.ladyId = "a", .level = 5, .role = MemberRole::Member},
                                    {.ladyId = "b", .level = 9, .role = MemberRole::Member},
                                    {.ladyId = "c", .level = 1, .role = MemberRole::President},
                                    {.ladyId = "d", .level = 5, .role = MemberRole::Member}};
    std::vector<std::string> order;
    for (const MemberData& member : OrderMembers(members)) order.push_back(member.ladyId);
    // The president leads despite level 1, then level 9. Members a and d tie on role and level, so
    // they must stay in the order they came in; an unstable sort could swap them.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a", "d"}));
}

TEST(MemberRules, OptionsFollowTheViewersRoleAndTheClubsSize) {
    // The arguments are whether the card is the viewer's own, the viewer's role and the number of
    // members. A president who is the last member gets `remove` in place of `leave`.
    const auto alone = *MemberOptions::For(true, MemberRole::President, 1);
    EXPECT_TRUE(alone.remove);
    EXPECT_FALSE(alone.leave);
    const auto own = *MemberOptions::For(true, MemberRole::Member, 2);
    EXPECT_TRUE(own.leave);
    EXPECT_FALSE(own.remove);
    const auto president = *MemberOptions::For(false, MemberRole::President, 9);
    EXPECT_TRUE(president.changeRole && president.kick && president.profile && president.info);
    const auto vice = *MemberOptions::For(false, MemberRole::VicePresident, 9);
    EXPECT_TRUE(vice.info && vice.profile);
    EXPECT_FALSE(vice.changeRole || vice.kick);
    const auto guest = *MemberOptions::For(false, MemberRole::Guest, 9);
    EXPECT_TRUE(guest.profile);
    EXPECT_FALSE(guest.info);
}

TEST(MemberRules, TheFilterTakesNamesThatBeginWithTheTextInAnyCase) {
    const std::vector<MemberData> members{{.name = "Camille"}, {.name = "isabella"}, {.name = "Mica"}};
    // "Mica" contains "ca" but does not begin with it, so only Camille is left.
    EXPECT_EQ(FilterMembers(members, "ca").size(), 1u);
    EXPECT_EQ(FilterMembers(members, "I")[0].name, "isabella");
    EXPECT_EQ(FilterMembers(members, "").size(), 3u);
}

TEST(TreasurySplit, ShowsWhatTheTreasuryCanPayInEachPart) {
    struct Case {
        int price, emeralds, diamonds;
        TreasurySplit shown;
    };
    // Emeralds are used first and diamonds cover the rest: for a price of 100, 40 emeralds leave
    // 60 of the 80 diamonds to pay. With 40 and 50 the treasury falls short at 90, so the whole
    // price is shown in emeralds alone. Without emeralds, diamonds that cover the price are shown
    // by themselves.
    for (const Case& each : std::vector<Case>{{100, 40, 80, {40, 60, true, true}},
                                              {100, 0, 100, {0, 100, false, true}},
                                              {100, 40, 50, {100, 0, true, false}},
                                              {50, 10, 20, {50, 0, true, false}},
                                              {50, 0, 50, {0, 50, false, true}}}) {
        const TreasurySplit split = TreasurySplit::Of(each.price, each.emeralds, each.diamonds);
        EXPECT_EQ(split.emeralds, each.shown.emeralds) << each.emeralds << " " << each.diamonds;
        EXPECT_EQ(split.diamonds, each.shown.diamonds);
        EXPECT_EQ(split.showsEmeralds, each.shown.showsEmeralds);
        EXPECT_EQ(split.showsDiamonds, each.shown.showsDiamonds);
    }
}

TEST(HeaderVisibility, FadesAtBothEndsOfTheHall) {
    EXPECT_NEAR(HeaderVisibility::At(0.15f).alpha, 0.5f, 1e-4);
    // Half faded is already too faint to react to taps.
    EXPECT_FALSE(HeaderVisibility::At(0.15f).reacts);
    EXPECT_NEAR(HeaderVisibility::At(0.75f).alpha, 0.5f, 1e-4);
    EXPECT_EQ(HeaderVisibility::At(0.5f).alpha, 1);
    EXPECT_TRUE(HeaderVisibility::At(0.5f).reacts);
    EXPECT_EQ(HeaderVisibility::At(0.05f).alpha, 0);
    EXPECT_EQ(HeaderVisibility::At(0.9f).alpha, 0);
}

TEST(GuildLogoData, PartsThatShowOnePictureAreEqual) {
    GuildData club;
    club.ReadClubRecord(Json::Parse(R"({"logo": {"1": {"id": "9", "name": "a", "num": "3", "color": "5"},
        "2": {"name": "front", "num": "1", "color": "2", "left": "12", "top": "8"}}})"));
    EXPECT_EQ(club.guildLogoBig.ToString(), "a-3-5");
    GuildLogoData other{.id = "1", .type = "a", .num = "3", .color = "5", .top = 4};
    // The ids and `top` differ; only type, number and colour, the parts `ToString` writes, decide
    // equality. Code that needs to tell two records apart by id cannot rely on this operator.
    EXPECT_TRUE(club.guildLogoBig == other);
    EXPECT_EQ(club.guildLogoSmall.left, 12);
}

TEST(GuildLogoData, APartThatTheAnswerLeavesOutShowsNoPicture) {
    GuildData club;
    club.ReadClubRecord(Json::Parse(R"({"logo": {"1": {"name": "a", "num": "3", "color": "5"}}})"));
    EXPECT_FALSE(club.guildLogoBig.IsEmpty());
    EXPECT_TRUE(club.guildLogoSmall.IsEmpty());
    // An empty part gives a null icon, so callers have to expect one.
    EXPECT_EQ(IconsManager::GetIconClub(club.guildLogoSmall), nullptr);
}

} // namespace
} // namespace velmora

/*
 * Checks the party center's rules and JSON readers without any scene: sorting, remaining time, the
 * organize button, and the records parsed from server answers. Parties are shared records, so a
 * rule that changes one is seen through each list that holds it. Some readers also depend on
 * PlayerData, which tells them which parties and which club are her own, and one of them writes to
 * it.
 */
#include "core/state/PlayerData.h"
#include "party/center/PartyCenterReaders.h"
#include "party/center/records/PartyCenterPartyPhotoData.h"
#include "party/center/records/PartyPhotoContestPhoto.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using Status = PartyData::PartyStatus;
using Category = PartyData::PartyCategory;
using Pin = PartyCenterRules::OrganizePin;
using Case = PartyCenterRules::OrganizeCase;

using PartyCenterRulesTest = CoreTest;

// The date must be a plain day such as 2024-05-10: the parsed result is dereferenced without a
// check.
PartyRef Party(std::string name, Status status, std::string_view date, bool isGuest = false) {
    auto party = std::make_shared<PartyData>();
    party->partyName = std::move(name);
    party->partyStatus = status;
    party->fromDate = *ParseExactDateTime(date, "%F");
    party->isGuest = isGuest;
    return party;
}

TEST_F(PartyCenterRulesTest, HerPartiesRunFirstThenComePlannedOnesBySoonestThenFinishedOnesLatestFirstHersAhead) {
    // Dates alone would give another order. The running party has the latest date and still leads,
    // and the guest party of 20 April is the latest finished one but comes after both that she
    // hosted.
    std::vector<PartyRef> parties = {
        Party("guest 20 April", Status::Finished, "2024-04-20", true), Party("10 May", Status::Planning, "2024-05-10"),
        Party("hosted 1 April", Status::Finished, "2024-04-01"),       Party("1 May", Status::Planning, "2024-05-01"),
        Party("hosted 15 April", Status::Finished, "2024-04-15"),      Party("running", Status::Running, "2024-06-01"),
    };
    PartyCenterRules::SortOwnParties(parties);
    std::vector<std::string> order;
    for (const PartyRef& party : parties) order.push_back(party->partyName);
    EXPECT_EQ(order, (std::vector<std::string>{"running", "1 May", "10 May", "hosted 15 April", "hosted 1 April",
                                               "guest 20 April"}));
}

// The main data puts the bride she helps first; a party that ends under her eyes sorts the list again, and the bride
// stays where the next reload would put her.
TEST_F(PartyCenterRulesTest, APartyThatEndsMovesAmongHerFinishedOnesAndTheBrideSheHelpsStaysFirst) {
    // Her July date would put the bride behind the other planned party; only the category keeps
    // her first.
    PartyRef bride = Party("bride", Status::Planning, "2024-07-01");
    bride->partyCategory = Category::BridesmaidHelp;
    PartyRef ending = Party("ending", Status::Running, "2024-06-02");
    ending->partyId = "7";
    // A height left from the running state must be reset to 0 when the party ends.
    ending->dataCellHeight = 120;
    std::vector<PartyRef> parties = {bride, Party("running", Status::Running, "2024-06-01"), ending,
                                     Party("1 May", Status::Planning, "2024-05-01"),
                                     Party("hosted 1 April", Status::Finished, "2024-04-01")};
    // The second list holds the same record. EndParty takes it out of this one but only moves it
    // within her own parties, where 2 June puts it ahead of 1 April.
    std::vector<PartyRef> all = {ending};
    PartyCenterRules::EndParty("7", parties, all);
    std::vector<std::string> order;
    for (const PartyRef& party : parties) order.push_back(party->partyName);
    EXPECT_EQ(order, (std::vector<std::string>{"bride", "running", "1 May", "ending", "hosted 1 April"}));
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(ending->dataCellHeight, 0);
}

TEST_F(PartyCenterRulesTest, ALongTimeIsWrittenInDaysAndAShorterOneInHoursMinutesAndSeconds) {
    const PartyCenterRules::TimeUnits units{"d", "h", "m"};
    // The first value is one second short of two days and still reads as hours, 47:59:59. The next
    // one is past two days, so it switches to days and drops its 5 seconds. 3725 is 3600 + 2 * 60
    // + 5, and a negative time reads as zero.
    const std::pair<int64_t, const char*> cases[] = {{86400 + 23 * 3600 + 59 * 60 + 59, "47:59:59"},
                                                     {2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d 3h 4m"},
                                                     {0, "00:00:00"},
                                                     {3725, "01:02:05"},
                                                     {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PartyCenterRules::FormatRemainingTime(seconds, units), text);
}

TEST_F(PartyCenterRulesTest, TheOrganizeButtonShowsOnePinAndTellsWhySheCannotPlanYet) {
    // Pin and case are separate answers drawn from one state, so they need not agree: the third
    // row shows a running timer although she still cannot engage.
    struct Row {
        PartyCenterRules::OrganizeState state;
        Pin pin;
        Case organize;
    };
    const OwnPartyFlags running{.isMyPartyRunning = true};
    const OwnPartyFlags engaged{.isEngagementPassed = true};
    const OwnPartyFlags wedded{.isWeddingPlanningComplete = true};
    // Levels 19 and 20 stand on either side of the limit, and being engaged is required as well,
    // since level 30 alone stays locked. Closed weddings matter once the engagement has passed. A
    // planned wedding outranks the timer: the last row has 60 seconds left and still shows the
    // lock.
    const Row rows[] = {
        {{.isEngaged = false, .level = 30}, Pin::Lock, Case::CannotEngage},
        {{.isEngaged = true, .level = 19}, Pin::Lock, Case::CannotEngage},
        {{.isEngaged = true, .level = 19, .activePlanningTimeLeft = 60}, Pin::Timer, Case::CannotEngage},
        {{.isEngaged = true, .level = 25, .activePlanningTimeLeft = 3725}, Pin::Timer, Case::Plan},
        {{.isEngaged = true, .level = 20, .flags = running}, Pin::Active, Case::PartyRunning},
        {{.isEngaged = true, .level = 20, .enabledWeddings = false, .flags = engaged},
         Pin::Active,
         Case::WeddingsClosed},
        {{.isEngaged = true, .level = 20, .enabledWeddings = true, .flags = engaged}, Pin::Active, Case::Plan},
        {{.isEngaged = true, .level = 20, .activePlanningTimeLeft = 60, .flags = wedded},
         Pin::Lock,
         Case::WeddingPlanned},
    };
    for (int index = 0; const Row& row : rows) {
        EXPECT_EQ(PartyCenterRules::ChoosePin(row.state), row.pin) << index;
        EXPECT_EQ(PartyCenterRules::ChooseOrganizeCase(row.state), row.organize) << index;
        ++index;
    }
}

TEST_F(PartyCenterRulesTest, TheMainDataFillsEachListWithTheBrideSheHelpsFirstAndLearnsOfHerOwnParties) {
    // Parties 1 and 2 belong to lady 5 and are hers; party 3 belongs to lady 9, so she is a guest
    // there.
    PlayerData.lady_id = 5;
    OwnPartyFlags flags;
    // The answer mixes shapes on purpose. Parties come in groups, one of which holds text instead
    // of a list, the bridesmaid invitations are an object keyed by "x", and the party she helps
    // with is a single object. Unusable parts are skipped and the rest is still read.
    const PartyCenterLists lists = PartyCenterReaders::ReadLists(Json::Parse(R"({
        "all_party_center_parties": [
            {"parties": [
                {"id": "1", "lady_id": "5", "lady_name": "Me", "fiance_name": "Jean &amp; Luc", "start_date": "2001-01-01 10:00:00",
                 "status": "2", "type": "1", "text": "<b>ours</b>", "votes": "3"},
                {"id": "2", "lady_id": "5", "start_date": "2001-02-01 10:00:00", "status": "0", "type": "3"},
                {"id": "3", "lady_id": "9", "start_date": "2999-01-01 10:00:00", "status": "1", "type": "1",
                 "time_left": "90", "guests_count": {"all": "12"}}]},
            {"parties": "none"}],
        "invitations": [{"party_id": "7", "lady_name": "Ana", "start_date": "2024-05-01 18:30", "type": "1"}],
        "bridesmaid_invitations": {"x": {"party_id": "8", "lady_name": "Bea", "type": "3"}},
        "bridesmaid_parties": {"party_id": "6", "name": "Her day", "lady_id": "11", "lady_name": "Cleo", "status": "2",
                               "type": "3"},
        "best_parties": [{"party_id": "4", "from_date": "2024-03-01", "photo": "img/b.webp", "type": "3", "votes": "9"}],
        "all_parties": {"not": "a list"}})"),
                                                                 flags);
    // Three parties come from the first group and the fourth is the bride's, which goes to the
    // front.
    ASSERT_EQ(lists.ladyParties.size(), 4u);
    EXPECT_EQ(lists.ladyParties[0]->partyCategory, Category::BridesmaidHelp);
    EXPECT_EQ(lists.ladyParties[1]->partyId, "3") << "running, though it was read last";
    EXPECT_TRUE(lists.ladyParties[1]->isGuest);
    EXPECT_EQ(lists.ladyParties[1]->guestsCount, 12);
    EXPECT_EQ(lists.ladyParties[1]->partyTimeLeft, 90);
    // Names have their HTML entities decoded, while the description below keeps its markup.
    EXPECT_EQ(lists.ladyParties[3]->fianceName, "Jean & Luc");
    EXPECT_EQ(lists.ladyParties[3]->description, "<b>ours</b>");
    EXPECT_FALSE(lists.ladyParties[3]->isGuest);

    // Both kinds of invitation share one list, the bridesmaid ones after the ordinary ones.
    ASSERT_EQ(lists.partyInvitations.size(), 2u);
    EXPECT_EQ(lists.partyInvitations[0]->fromDate, ParseDateTime("2024-05-01 18:30")) << "invitations have no seconds";
    EXPECT_EQ(lists.partyInvitations[1]->partyCategory, Category::BridesmaidInvite);
    EXPECT_EQ(lists.bestParties.at(0)->fromDate, ParseExactDateTime("2024-03-01", "%F"));
    // An object where a list is expected gives an empty list, and so does the ranking, which the
    // answer leaves out.
    EXPECT_TRUE(lists.allParties.empty());
    EXPECT_TRUE(lists.ranking.empty());

    // ReadLists fills the flags it was handed from her own parties only.
    EXPECT_TRUE(flags.isEngagementPassed);
    EXPECT_TRUE(flags.isWeddingPlanningComplete) << "her wedding's day has passed";
    EXPECT_FALSE(flags.isMyPartyRunning) << "the running party is another lady's";
}

TEST_F(PartyCenterRulesTest, ARankingRowOfHerOwnClubRefreshesHerClubsLogo) {
    PlayerData.guildId = "4";
    const Json rows = Json::Parse(R"([
        {"id": "1", "lady_id": "2", "player_id": "3", "guild_id": "4", "party_name": "Ours", "name": "Ana", "level": "9",
         "party_photo": "p.jpg", "avatar": "a.png", "votes": "10", "position": "1", "guild_name": "Les &amp; Roses",
         "guild_logo": {"1": {"name": "back", "num": "2", "color": "3"},
                        "2": {"name": "front", "num": "5", "color": "1", "left": "6.5", "top": 4}}},
        {"lady_id": "8", "name": "Bea", "level": "3", "votes": "2", "position": "2", "guild_name": ""}])");
    // Parsing has a side effect: a row whose guild_id equals the stored 4 also writes its logo to
    // PlayerData. The parts are joined as name, num and color, giving back-2-3.
    const BestPartyRankingData mine = BestPartyRankingData::Parse(rows.Items()[0]);
    const BestPartyRankingData clubless = BestPartyRankingData::Parse(rows.Items()[1]);
    EXPECT_TRUE(mine.hasGuild);
    EXPECT_EQ(mine.guildName, "Les & Roses");
    EXPECT_EQ(PlayerData.guildBigLogo, "back-2-3");
    EXPECT_EQ(PlayerData.guildSmallLogo, "front-5-1");
    EXPECT_FLOAT_EQ(PlayerData.smallGuildLogoLeftPos, 6.5f);
    // This row has an empty guild_name and no guild_id, and also lacks its party id; it is read
    // all the same, with empty values.
    EXPECT_FALSE(clubless.hasGuild);
    EXPECT_TRUE(clubless.partyId.empty());
}

TEST_F(PartyCenterRulesTest, AnAlbumGoesTwoToARowAndAContestPageSaysWhetherMoreFollow) {
    const auto rows = PartyCenterPartyPhotoRow::ParseRows(Json::Parse(R"([{"id": "1", "name": "A", "url": "a.jpg"},
        {"id": "2", "name": "B", "url": "b.jpg"}, {"id": "3", "name": "C &amp; D", "url": "c.jpg"}])"));
    // Three photos make two rows. The left photo is always present, while the right one is
    // optional and stays empty in a last row of odd length.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rightPhoto->photoId, "2");
    EXPECT_EQ(rows[1].leftPhoto.name, "C & D");
    EXPECT_FALSE(rows[1].rightPhoto);
    // An answer that is not a list, such as a bare status, gives no rows.
    EXPECT_TRUE(PartyCenterPartyPhotoRow::ParseRows(Json::Parse(R"({"status": "0"})")).empty());

    const auto page = PartyPhotoContestPage::Parse(Json::Parse(R"({"photos": {"last_page": "False", "items": [
        {"lady_id": "4", "lady_name": "Ana", "lady": {"level": "7"}, "can_vote": "True", "votes": "3", "url": "x.jpg"},
        {"lady_id": "5", "lady_name": "Bea &amp; Co", "can_vote": "false", "votes": "1"}]}})"));
    EXPECT_TRUE(page.isRead);
    EXPECT_EQ(page.isLastPage, false);
    ASSERT_EQ(page.photos.size(), 2u);
    EXPECT_TRUE(page.photos[0]->canVote);
    EXPECT_EQ(page.photos[0]->ladyLevel, 7);
    // A photo without an address is kept in the page with an empty one, so its view has nothing to
    // load.
    EXPECT_TRUE(page.photos[1]->photoUrl.empty());
    EXPECT_FALSE(page.photos[1]->canVote);
    EXPECT_EQ(page.photos[1]->ladyName, "Bea & Co");

    // Without last_page the page counts as not read, even though its items are there. The reverse
    // is accepted: last_page alone is enough to learn that no more pages follow.
    EXPECT_FALSE(PartyPhotoContestPage::Parse(Json::Parse(R"({"photos": {"items": []}})")).isRead);
    EXPECT_EQ(PartyPhotoContestPage::Parse(Json::Parse(R"({"photos": {"last_page": "true"}})")).isLastPage, true);
}

} // namespace
} // namespace velmora

/*
 * Tests the mailbox from its records up to its panels. JSON is read into a MessageData by its
 * category, and the texts, ages and options are derived from that record; the panel tests then
 * open the mailbox or the connections panel, answer its requests by route and check what it shows
 * or sends. Many of them let an answer arrive after the player has moved on, which must not
 * disturb what is now on screen. PlayerData, Translation and Arena outlive a panel, so tests that
 * depend on them set or reset them.
 */
#include <gtest/gtest.h>

#include "competitions/arena/Arena.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/text/RichText.h"
#include "social/connections/PlayerConnectionData.h"
#include "social/connections/PlayerConnectionsController.h"
#include "social/mailbox/FashionDuelItem.h"
#include "social/mailbox/MainMenuField.h"
#include "social/mailbox/MessageData.h"
#include "social/mailbox/MessageOptions.h"
#include "social/mailbox/MessageTexts.h"
#include "social/mailbox/MessagesController.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/texts/MarkedName.h"
#include "ui_kit/texts/NotificationOnScreen.h"

namespace velmora {
namespace {

using Type = MessageData::MessageType;
using SubType = MessageData::MessageSubType;
using Option = MessageOption;

// The category comes from the caller because it decides which fields are read and where: the same
// JSON can be a visible notification and a hidden payment.
MessageData Parsed(const std::string& json, Type category) {
    MessageData record;
    record.ParseData(Json::Parse(json), category);
    return record;
}

// Records

TEST(MessageRecords, EachCategoryReadsItsOwnShape) {
    // A personal message has its fields at the top level. Entities in the name and the text are
    // decoded, and an empty connection type means none.
    const MessageData personal = Parsed(
        R"({"id":"1","lady_name":"Anna&nbsp;Maria","message":"a &amp; b","new":"1","reported":"0","connection_type":"",
            "created_on_formatted":"2026-01-02 10:00:00","created_on_timestamp":"100","can_be_invited_to_party":true})",
        Type::Personal);
    EXPECT_EQ(personal.ladyName, "Anna Maria");
    EXPECT_EQ(personal.message, "a & b");
    EXPECT_EQ(personal.connectionType, MessageData::ConnectionType::None);
    EXPECT_TRUE(personal.canBeInvitedToParty && personal.isNew);

    // A notification keeps its details inside message_original, and its name stays encoded in the
    // record. The amounts in the rewards list win over the plain field, so dollars are 5 and not
    // 200. An amount that does not come at all is -1, which keeps it apart from a reward of 0.
    const MessageData notice = Parsed(
        R"({"id":"2","message_original":{"subtype":12,"lady_name":"Anna&nbsp;Maria","salary":100,"dollars":200,
            "rewards":[{"type":"dollars","amount":5},{"type":"diamonds","amount":3},{"type":"credits","amount":4}]}})",
        Type::Notifications);
    EXPECT_EQ(notice.ladyName, "Anna&nbsp;Maria");
    EXPECT_EQ(notice.dollarsAmount, 5);
    EXPECT_EQ(notice.creditsAmount, 4);
    EXPECT_EQ(notice.expAmount, -1);

    const MessageData sent =
        Parsed(R"({"id":"3","created_on":"2026-01-02 10:00:07.123456","created_on_timestamp":"1"})", Type::Outbox);
    // The fraction of a second is dropped, not rounded or taken as a bad date.
    EXPECT_EQ(FormatDateTime(sent.time, "%F %T"), "2026-01-02 10:00:07");

    // Flags arrive as words in differing case, and "False" as a connection type also means none.
    // The opponent's id is found under "pid" here.
    const MessageData duel =
        Parsed(R"({"id":"4","message_original":{"is_attacker":"TRUE","won":"-1","connection_type":"False","pid":"7"}})",
               Type::Duels);
    EXPECT_TRUE(duel.isAttacker);
    EXPECT_EQ(duel.resultStatus, -1);
    EXPECT_EQ(duel.connectionType, MessageData::ConnectionType::None);
    EXPECT_EQ(OpponentIdOf(duel), "7");

    // The lady of a club message is the other party, and where her id stands depends on the type:
    // an invitation (7) has it in "initiator", an application (8) in "lady_id". Reading one field
    // for both would show the wrong lady in one of them.
    const MessageData invitation =
        Parsed(R"({"id":"5","type":"7","initiator":"2113","lady_id":"9","message_original":{}})", Type::Clubs);
    const MessageData application =
        Parsed(R"({"id":"6","type":"8","initiator":"9","lady_id":"2146","message_original":{}})", Type::Clubs);
    EXPECT_EQ(invitation.subType, SubType::ClubInvitation);
    EXPECT_EQ(invitation.ladyId, "2113");
    EXPECT_EQ(application.subType, SubType::ClubApplication);
    EXPECT_EQ(application.ladyId, "2146");
}

// Parsing clears the id of these subtypes, and IsShown goes by that. A notification without a
// message_original still counts as shown.
TEST(MessageRecords, KindsThatAreNeverShownLoseTheirId) {
    for (const int subtype : {17, 44, 45}) {
        const MessageData notice =
            Parsed(R"({"id":"1","message_original":{"subtype":)" + std::to_string(subtype) + "}}", Type::Notifications);
        EXPECT_FALSE(notice.IsShown()) << subtype;
    }
    EXPECT_TRUE(Parsed(R"({"id":"1"})", Type::Notifications).IsShown());
    EXPECT_FALSE(Parsed(R"({"id":"1"})", Type::Payments).IsShown());
}

TEST(MessageRecords, AgeIsTimePassedUnderTwoDaysAndADateFromThen) {
    // Created at second 0, so the second argument of MessageAge is the age itself. 30 hours still
    // read as time passed; at exactly 48 the date takes over, day first and with a short year.
    MessageData message =
        Parsed(R"({"id":"1","created_on_formatted":"2026-01-02 10:00:00","created_on_timestamp":"0"})", Type::Personal);
    EXPECT_NE(MessageAge(message, 30 * 3600), "02.01.26 10:00:00");
    EXPECT_EQ(MessageAge(message, 48 * 3600), "02.01.26 10:00:00");
}

TEST(MessageRecords, NamesAreMarkedButWhatPlayersWroteStaysText) {
    // The color tag is the game's own markup, while the name inside it is escaped. Without that, a
    // player could style her name or break the text around it.
    EXPECT_EQ(MarkedName("<b>Zoë</b>"), "<color=#BF16ADFF>" + EscapeMarkup("<b>Zoë</b>") + "</color>");
    EXPECT_EQ(MarkedName("<b>Zoë</b>").find("<b>"), std::string::npos);
    MessageData club = Parsed(
        R"({"id":"1","type":"6","message_original":{"subtype":5,"message_for_display":"<i>hi</i>"}})", Type::Clubs);
    EXPECT_EQ(ClubMessageText(club).find("<i>"), std::string::npos);
}

TEST(MessageRecords, ALongClubMessageIsCutIntoPiecesOfAtMost15000) {
    EXPECT_EQ(MessageToSubstrings(std::string(15001, 'a')).size(), 2u);
    EXPECT_EQ(MessageToSubstrings(std::string(15001, 'a')).back(), "a");
    // A text of exactly 15000 gives two pieces as well, the second one empty, so code that loops
    // over the pieces must cope with an empty one.
    const std::vector<std::string> whole = MessageToSubstrings(std::string(15000, 'a'));
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole.back(), "");
    // Counted in characters of the text, not its bytes: 15001 Arabic letters are 15000 and one, each whole.
    std::string arabic;
    for (int index = 0; index < 15001; ++index) arabic += "\u0644";
    const std::vector<std::string> letters = MessageToSubstrings(arabic);
    ASSERT_EQ(letters.size(), 2u);
    // An Arabic letter takes two bytes in UTF-8, so 15000 of them are 30000 bytes. A cut by bytes
    // would end the piece after 7500 letters.
    EXPECT_EQ(letters.front().size(), 30000u);
    EXPECT_EQ(letters.back(), "\u0644");
}

// Options

TEST(MessageOptions, EachMessageOffersWhatFitsIt) {
    // Builds a personal message from the three things its options depend on here: the connection,
    // whether she may be invited, and whether it was already reported.
    const auto personal = [](MessageData::ConnectionType connection, bool party, bool reported = false) {
        MessageData message;
        message.type = Type::Personal;
        message.connectionType = connection;
        message.canBeInvitedToParty = party;
        message.isReported = reported;
        return message;
    };
    const auto club = [](SubType subType) {
        MessageData message;
        message.type = Type::Clubs;
        message.subType = subType;
        return message;
    };
    using C = MessageData::ConnectionType;
    // An opponent gets no party invitation even though her record allows one, while a friend does.
    // A reported message no longer offers Report, and an ignored lady has RemoveIgnore in place of
    // AddAsFriend and Ignore. Of the two club requests that can be accepted, only the invitation
    // offers a visit to the club, and each has its own way to block further ones.
    const struct {
        MessageData message;
        std::set<Option> expected;
    } cases[] = {
        {personal(C::Friend, true),
         {Option::Delete, Option::Reply, Option::VisitLady, Option::Report, Option::RemoveFriend,
          Option::InviteToParty}},
        {personal(C::Opponent, true), {Option::Delete, Option::Reply, Option::VisitLady, Option::Report}},
        {personal(C::None, false, true),
         {Option::Delete, Option::Reply, Option::VisitLady, Option::AddAsFriend, Option::Ignore}},
        {personal(C::Ignore, false),
         {Option::Delete, Option::Reply, Option::VisitLady, Option::Report, Option::RemoveIgnore}},
        {club(SubType::ClubInvitation),
         {Option::Delete, Option::ClubAccept, Option::ClubReject, Option::Report, Option::VisitLady, Option::VisitClub,
          Option::BlockClubInvites}},
        {club(SubType::ClubApplication),
         {Option::Delete, Option::ClubAccept, Option::ClubReject, Option::Report, Option::VisitLady,
          Option::BlockClubApplications}},
        {club(SubType::ClubKickedOut), {Option::Delete, Option::VisitClub}},
        {club(SubType::ClubApplicationAccepted), {Option::Delete, Option::VisitClub}},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(OptionsFor(message), expected);

    MessageData sent;
    sent.type = Type::Outbox;
    EXPECT_EQ(OptionsFor(sent), std::set<Option>{Option::Delete});
}

// The panel

class MailboxTest : public ShellTest {
protected:
    MailboxTest() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        RunFor(0.5);
    }

    // Opens the mailbox and answers its request for the counters, so the menu is filled when the
    // test goes on. The pause before the answer gives the panel time to send that request.
    MessagesController& Open(const std::string& counters = R"({"inbox":{"1":{"new":3,"total":12}},
        "outbox":{"new":0,"total":2},"announcements":{"new":1,"total":40},"max_symbols_per_message":300})") {
        gui.OnClickOpenMessages();
        RunFor(0.5);
        Answer("messages/get/counters", counters);
        RunFor(0.5);
        return *FindAnywhere<MessagesController>();
    }

    // Reads a category's counter as it stands on the label. A category without a field gives an
    // empty text, so the comparison fails instead of crashing.
    std::string CounterOf(int category) {
        for (MainMenuField* field :
             FindAnywhere<MessagesController>()->node->GetAllInChildren<MainMenuField>(Search::All)) {
            if (field->type == category) return field->node->Find("txtMessagesAmount")->Get<Label>()->Text();
        }
        return {};
    }
};

// The announcements total 40, but their counter is written out of ten. Category 3 is missing from
// the answer and reads as 0/0. The message limit is static, so it stays set after this panel.
TEST_F(MailboxTest, CountersShowNewOfTotalTheAnnouncementsOfTenAndSetTheLimit) {
    Open();
    EXPECT_EQ(CounterOf(1), "3/12");
    EXPECT_EQ(CounterOf(10), "1/10");
    EXPECT_EQ(CounterOf(3), "0/0");
    EXPECT_EQ(MessagesController::MessageMaxSymbols, 300);
}

TEST_F(MailboxTest, HerWordsKeepTheirOwnDirectionInsideAnArabicSentence) {
    Translation::LoadRequest("ar");
    RunFor(0.2);
    // The template has spaces at both ends and so does the player's message. Both are trimmed, or
    // the text would not start with the color tag and end with the closing isolate.
    Answer("translations_ar", R"({"messages_clubs_invitation_text":" {0} \u064a\u062f\u0639\u0648\u0643. {1} "})");
    RunFor(0.2);
    const MessageData invitation =
        Parsed(R"({"id":"2","type":"7","guild":"Jazz Age","message_original":{"message_for_display":" Join us! "}})",
               Type::Clubs);
    const std::string text = ClubMessageText(invitation);
    // U+2068 and U+2069 isolate her words, so the Latin text and its exclamation mark keep their
    // own order within the right-to-left sentence.
    EXPECT_TRUE(text.ends_with("\u2068Join us!\u2069")) << text;
    EXPECT_TRUE(text.starts_with("<color=")) << text;
    // The language is shared by the whole program; left as it is, the tests that follow would get
    // Arabic texts.
    Translation::Reset();
}

TEST_F(MailboxTest, ALateListForACategorySheLeftIsDropped) {
    MessagesController& mailbox = Open();
    mailbox.OpenPersonalMessages();
    RunFor(0.2);
    mailbox.OnBackClick();
    RunFor(0.2);
    // Going back to the menu asks for the counters again.
    Answer("messages/get/counters", "{}");
    RunFor(0.2);
    mailbox.OpenClubMessages();
    RunFor(0.2);
    // Two list requests wait on this route, and this answer goes to the personal one, sent first.
    // If it were taken in, the club view would show personal messages.
    Answer("messages/get/all/by/type", R"({"status":"1","messages":[{"id":"1","lady_name":"Late","message":"x"}]})");
    RunFor(0.5);
    EXPECT_TRUE(mailbox.messagesList.empty());
    Answer("messages/get/all/by/type",
           R"({"status":"1","messages":[{"id":"2","type":"6","lady_name":"Club","message_original":{"subtype":0}}]})");
    RunFor(1);
    ASSERT_EQ(mailbox.messagesList.size(), 1u);
    // The record's type comes from the category that was asked for, which shows that the list kept
    // is the club's.
    EXPECT_EQ(mailbox.messagesList[0].type, Type::Clubs);
}

TEST_F(MailboxTest, APersonalMessageWrittenAfterTheClubViewGoesToHerAlone) {
    PlayerData.isInGuild = true;
    MessagesController& mailbox = Open();
    // Puts the panel into writing to the club. OpenCreateNewMessage has to clear that again, or
    // the words meant for Camille would go to all of the club.
    mailbox.OnWriteClubMessageClicked();
    mailbox.selectedLadyName = "Camille";
    mailbox.selectedLadyId = "2102";
    mailbox.OpenCreateNewMessage();
    EXPECT_FALSE(mailbox.isWritingGuildMessage);
    mailbox.node->Find("inpWriteMessage")->Get<InputField>()->SetText("Hello");
    mailbox.SendNewMessage();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("messages/personal/send").Field("ladyId"), "2102");
    // PlayerData is shared between tests, so the membership is taken back.
    PlayerData.isInGuild = false;
}

TEST_F(MailboxTest, AnEmptyTextIsNotSentButASpaceIs) {
    MessagesController& mailbox = Open();
    mailbox.OnSearchLadyNameResultClicked({.ladyId = "2102", .ladyName = "Camille"});
    mailbox.SendNewMessage();
    RunFor(0.2);
    // Looks through all requests sent so far, since there must be none at all to this route.
    EXPECT_FALSE(std::ranges::any_of(
        http.sent, [](const auto& each) { return each.request.url.find("personal/send") != std::string::npos; }));
    mailbox.node->Find("inpWriteMessage")->Get<InputField>()->SetText(" ");
    mailbox.SendNewMessage();
    RunFor(0.2);
    // The space arrives as typed: the text is neither trimmed nor taken as empty.
    EXPECT_EQ(http.Waiting("messages/personal/send").Field("message"), " ");
}

TEST_F(MailboxTest, TheAchievementsWindowIsMadeAgainOnceTheLastHasClosed) {
    // A bare panel is enough here, since the test only opens and closes the window.
    Write("Prefabs/Home/AchievementsWindow", R"(<Node controller="PanelController"/>)");
    MessagesController& mailbox = Open();
    mailbox.OnShowAchievementsClick();
    RunFor(0.5);
    PanelController* first = nullptr;
    for (PanelController* panel : gui.PanelContainer()->GetAllInChildren<PanelController>(Search::All)) {
        if (panel->node->name == "AchievementsWindow") first = panel;
    }
    ASSERT_TRUE(first);
    first->Close();
    // Gives the closed window time to go. The mailbox must not hold on to it and take the second
    // click for a window that is still open.
    RunFor(2);
    mailbox.OnShowAchievementsClick();
    RunFor(0.5);
    int open = 0;
    for (PanelController* panel : gui.PanelContainer()->GetAllInChildren<PanelController>(Search::All)) {
        // Counts open windows only, so one that is closed but still in the container cannot pass
        // for the new one.
        if (panel->node->name == "AchievementsWindow" && panel->isPanelOpened) ++open;
    }
    EXPECT_EQ(open, 1);
}

// Duel reports

TEST(DuelReports, OnlyAnotherPlayersLadyCanBeChallengedAgain) {
    const auto duel = [](const std::string& original) {
        return Parsed(R"({"id":"1","message_original":{"is_attacker":"True",)" + original + "}}", Type::Duels);
    };
    // Both conditions are needed: opponent type 1 and a known lady. The second case lacks the
    // lady's id, and the third has one but is of another type, so neither can be challenged.
    EXPECT_TRUE(FashionDuelItem::CanChallenge(duel(R"("opponent_type":1,"opponent_lady_id":"2113","id":"5")")));
    EXPECT_FALSE(FashionDuelItem::CanChallenge(duel(R"("opponent_type":1,"id":"5")")));
    EXPECT_FALSE(FashionDuelItem::CanChallenge(duel(R"("opponent_type":3,"opponent_lady_id":"9","id":"5")")));
}

class DuelReportTest : public MailboxTest {
protected:
    DuelReportTest() {
        // The boss event's buttons in the arena belong to a higher layer, which these tests leave out.
        Write("Prefabs/Events/Boss/ArenaButtons", "<Node/>");
        // Both signals write to one list, so a test can tell where the player went without a real
        // scene to load. Tests that compare the whole list also notice a scene entered twice.
        Scenes::onMissing.Connect(&owner, [this](const std::string& scene) { scenes.push_back(scene); });
        gui.onLeavingScene.Connect(&owner, [this](const std::string& scene) { scenes.push_back(scene); });
        // Arena's fields are static and would still hold the lady of an earlier test.
        Arena::ladyId.clear();
    }

    // Fills the record directly, without parsing. The duel's id and pass are the same for every
    // lady, so reports differ by their lady and their own id.
    static MessageData Report(const std::string& ladyId) {
        MessageData record;
        record.type = Type::Duels;
        record.id = "m" + ladyId;
        record.ladyId = ladyId;
        record.duelId = "5001";
        record.duelPass = "a1b2";
        return record;
    }

    Tracked owner;
    std::vector<std::string> scenes;
};

TEST_F(DuelReportTest, ARematchChallengesTheLadyOfTheReportItWasSentFor) {
    MessagesController& mailbox = Open();
    mailbox.selectedMessageData = Report("2113");
    mailbox.OnChallengeClick();
    // Another report is selected before the check is answered. The victim sent, and the lady the
    // arena gets afterwards, must still be 2113.
    mailbox.selectedMessageData = Report("2119");
    RunFor(0.2);
    const auto& check = http.Waiting("arena/check/challenge");
    EXPECT_EQ(check.Field("attacker"), "2001");
    EXPECT_EQ(check.Field("victim"), "2113");
    Answer("arena/check/challenge", R"({"status":"1"})");
    RunFor(0.2);
    EXPECT_EQ(Arena::ladyId, "2113");
    EXPECT_EQ(scenes, std::vector<std::string>{"Arena"});
}

TEST_F(DuelReportTest, ARefusalWithAReasonKeepsHerInTheMailboxAndOneWithoutLetsHerGo) {
    MessagesController& mailbox = Open();
    mailbox.selectedMessageData = Report("2113");
    mailbox.OnChallengeClick();
    RunFor(0.2);
    Answer("arena/check/challenge", R"({"status":"0","message":"She is resting."})");
    RunFor(0.5);
    EXPECT_TRUE(scenes.empty());
    // The back button works again after the refusal, so she is not locked into the mailbox.
    EXPECT_TRUE(mailbox.btnBack->IsInteractable());
    mailbox.OnChallengeClick();
    RunFor(0.2);
    // The same status 0 but without a message: with no reason to show her, the mailbox lets her go
    // on to the arena.
    Answer("arena/check/challenge", R"({"status":"0"})");
    RunFor(0.2);
    EXPECT_EQ(scenes, std::vector<std::string>{"Arena"});
}

TEST_F(DuelReportTest, TheArenaGetsTheDuelAndTheStarHouseIsNotOpenYet) {
    MessagesController& mailbox = Open();
    mailbox.selectedMessageData = Report("2113");
    mailbox.OnGoToStarHouseClick();
    RunFor(0.2);
    EXPECT_EQ(scenes, std::vector<std::string>{"StarHouse"});
    // The scene was asked for and is not there, so she gets a notice and the mailbox stays open,
    // which the next step relies on.
    EXPECT_EQ(FindAnywhere<NotificationOnScreen>()->node->Find("notificationText")->Get<Label>()->Text(),
              Translate("global_unavailable"));
    mailbox.OnPreviewDuelClick();
    RunFor(0.2);
    EXPECT_EQ(Arena::duelId, "5001");
    EXPECT_EQ(Arena::duelPass, "a1b2");
    EXPECT_EQ(scenes.back(), "Arena");
    // Leaving for the arena takes the mailbox with it, so the reference must not be used from here
    // on.
    EXPECT_EQ(FindAnywhere<MessagesController>(), nullptr);
}

// Connections

TEST(PlayerConnections, AnObjectOfConnectionsIsReadInItsOrder) {
    // Key "b" stands before "a" and must stay first: the order is the server's, not that of the
    // keys. An empty guild_id means no guild, while a filled one also brings the guild's name,
    // with its entities decoded.
    const auto ladies = PlayerConnectionData::ParseAll(Json::Parse(
        R"({"b":{"player_id":"2","guild_id":""},"a":{"player_id":"1","guild_id":"5","guild_name":"A &amp; B"}})"));
    ASSERT_EQ(ladies.size(), 2u);
    EXPECT_EQ(ladies[0].playerId, "2");
    EXPECT_FALSE(ladies[0].isInGuild);
    EXPECT_EQ(ladies[1].guildName, "A & B");
}

class ConnectionsTest : public ShellTest {
protected:
    ConnectionsTest() { RunFor(0.5); }
};

TEST_F(ConnectionsTest, TheArenasOpponentIsOfferedForTheListOnlyWhenSheIsNotOnIt) {
    // Opens the list of type 1 with an opponent to offer for it. The question comes after the list
    // has arrived without her, since before that the panel cannot know whether she is on it.
    gui.OpenPlayerConnectionsPanel(1, Json::Object{{"player_id", "1113"}, {"lady_name", "Genevieve"}});
    RunFor(0.5);
    EXPECT_EQ(http.Waiting("playerconnections/get/by/type").Field("type"), "1");
    Answer("playerconnections/get/by/type", R"({"connections":[]})");
    RunFor(0.5);
    auto* confirm = FindAnywhere<ConfirmationPopupController>();
    ASSERT_TRUE(confirm);
    confirm->OnClickOk();
    RunFor(0.5);
    auto& add = http.Waiting("playerconnections/connection/add");
    EXPECT_EQ(add.Field("type"), "1");
    EXPECT_EQ(add.Field("playerId"), "1113");
}

TEST_F(ConnectionsTest, AChangeAnsweredAfterAnotherTabWasChosenReloadsNothing) {
    gui.OpenPlayerConnectionsPanel(0);
    RunFor(0.5);
    Answer("playerconnections/get/by/type", R"({"connections":[{"player_id":"1102","lady_name":"Camille"}]})");
    RunFor(0.5);
    auto* panel = FindAnywhere<PlayerConnectionsController>();
    // The removal is asked for on tab 0, and the tab changes before its answer comes.
    panel->RemovePlayerConnection("1102");
    panel->SelectTab(2);
    RunFor(0.2);
    Answer("playerconnections/get/by/type", R"({"connections":[]})");
    Answer("playerconnections/connection/delete", R"({"status":"1"})");
    RunFor(0.5);
    // One list request for each of the two tabs makes 2. A third would mean that the late answer
    // had reloaded a list.
    EXPECT_EQ(
        std::ranges::count_if(
            http.sent, [](const auto& each) { return each.request.url.find("get/by/type") != std::string::npos; }),
        2);
}

TEST_F(ConnectionsTest, ALateEmptyListOfATabSheLeftLeavesTheShownTabAsItIs) {
    gui.OpenPlayerConnectionsPanel(0);
    RunFor(0.5);
    auto* panel = FindAnywhere<PlayerConnectionsController>();
    panel->SelectTab(2);
    RunFor(0.2);
    // Two list requests wait on the same route, so the one for tab 2 is picked by its type field
    // and answered first. The request of tab 0 stays open for the late answer below.
    for (auto& each : http.sent) {
        if (each.request.url.find("get/by/type") != std::string::npos && each.Field("type") == "2") {
            each.Answer(R"({"connections":[{"player_id":"1102","lady_name":"Camille"}]})");
        }
    }
    RunFor(0.5);
    Answer("playerconnections/get/by/type", R"({"connections":[]})");
    RunFor(0.5);
    // The hint that no one has been added belongs to the tab on show. The late empty list is that
    // of tab 0, so it may neither bring up the hint nor empty the data of tab 2.
    EXPECT_FALSE(panel->node->Find("goNoOneAddedYet")->IsActive());
    EXPECT_EQ(panel->tabsData[2].size(), 1u);
}

} // namespace
} // namespace velmora

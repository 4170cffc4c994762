/*
 * Drives the running party's screen over a fake HTTP layer and a fake socket, so that a test
 * decides when each answer or event arrives and for which party. The usual path is to load a
 * party, step, answer party/main/data, step again and then look at labels, nodes or the requests
 * still waiting. Several cases turn on that order, such as an answer that comes after its party
 * was closed. A second fixture builds single list cells and fills one cell more than once, since a
 * reused cell must show nothing of its previous contents.
 */
#include <gmock/gmock.h>

#include "core/net/GameSocketManager.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "party/running/PartyCenterPartyController.h"
#include "party/running/views/PartyChatMessageItem.h"
#include "party/running/views/PartyGuestItem.h"
#include "party/running/views/PartyScheduleDescriptionItem.h"
#include "platform/pictures/PictureCodec.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/controls/Checkbox.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The running party as it opens one party after another, with answers and events that come late.
class RunningPartyTest : public ShellTest {
protected:
    static constexpr char kSocketData[] =
        R"({"status":"1","data":{"serverAddress":"http://live","userRoom":"u","globalRoom":"g","ladyId":2,"token":"t"}})";

    // The order counts: the socket is taken from the list of created ones only after the
    // connection data has been answered, and it is accepted before the screen is built. Both
    // members are bare pointers to objects that the fixture does not own.
    void SetUp() override {
        GameSocketManager::Instance->GetSocketConnectionData();
        Answer("socket/get/connectiondata", kSocketData);
        socket = platform.fakeSockets.created.back().get();
        socket->Accept();
        Node* root = Templates::Create("Prefabs/PartyCenter/RunningParty", Root());
        Step();
        running = root->Get<PartyCenterPartyController>();
    }

    static PartyRef Party(const std::string& id) {
        auto party = std::make_shared<PartyData>();
        party->partyId = id;
        return party;
    }

    void Open(const std::string& id, const std::string& answer) {
        running->LoadParty(Party(id));
        Step();
        Answer("party/main/data", answer);
        Step();
    }

    /// The request of that route for that party, if it is still waiting for its answer.
    FakeHttp::Exchange* Waiting(std::string_view route, const std::string& partyId) {
        // The search runs from the oldest request on, so when two for the same route and party are
        // waiting, the earlier one is found first.
        for (FakeHttp::Exchange& exchange : http.sent)
            if (!exchange.isCompleted && exchange.request.url.find(route) != std::string::npos &&
                exchange.Field("party_id") == partyId)
                return &exchange;
        return nullptr;
    }

    // When no such request is waiting, nothing is answered and nothing fails here, though the poll
    // and the step still run. A test that relies on the answer has to check for the request or for
    // its effect.
    void AnswerLate(std::string_view route, const std::string& partyId, std::string body) {
        if (FakeHttp::Exchange* exchange = Waiting(route, partyId)) exchange->Answer(std::move(body));
        platform.Poll();
        Step();
    }

    // The exchange empties the socket's list, so each call returns only what was emitted since the
    // call before. A line is the event and its first argument, as in "join.room party-1".
    std::vector<std::string> Emitted() {
        std::vector<std::string> lines;
        for (const auto& [event, arguments] : std::exchange(socket->emitted, {}))
            lines.push_back(event + " " + (arguments.empty() ? "" : arguments.at(0).Text()));
        return lines;
    }

    std::string LabelText(std::string_view name) const { return running->node->Find(name)->Get<Label>()->Text(); }

    // Ids count up from 10, so Guests(3, "New") makes 10, 11 and 12. All of them share one name,
    // which tells a test which page a guest came from. The doubled braces are how fmt writes a
    // single one.
    static std::string Guests(int count, const std::string& name) {
        std::string list;
        for (int index = 0; index < count; ++index)
            list += (index ? "," : "") +
                    fmt::format(R"({{"lady_id":"{0}","player_id":"{0}","level":"3","name":"{1}","online":"1"}})",
                                index + 10, name);
        return "[" + list + "]";
    }

    FakeSocket* socket = nullptr;
    PartyCenterPartyController* running = nullptr;
};

TEST_F(RunningPartyTest, APartyLeavesItsRoomsWhenItClosesAndTheNextJoinsOnlyItsOwnAndHearsNothingOfTheFirst) {
    Open("1", R"({"lady_role":"2","time_left":"100","socket_rooms":["party-1"]})");
    EXPECT_THAT(Emitted(), Contains("join.room party-1"));
    ASSERT_TRUE(Waiting("getChatMessages", "1"));

    running->OnBackClick();
    EXPECT_THAT(Emitted(), Contains("leave.room party-1"));
    // The second party names no rooms of its own. Rooms left over from the first would therefore
    // show up here as a join, and the calls to Emitted above have already taken the first party's
    // own join out of the list.
    Open("2", R"({"lady_role":"2","time_left":"100","socket_rooms":[]})");
    EXPECT_THAT(Emitted(), Not(Contains("join.room party-1")));

    // Both ways in are tried while the second party is open: the answer to the first party's chat
    // request, then a live chat event. Neither may add a message or move the last id, or the
    // second party's own request would not start from 0.
    AnswerLate("getChatMessages", "1",
               R"({"m9":{"id":"99","lady_id":"5","player_id":"5","lady_name":"Ana","message":"From the first",
                         "created_on":"2025-06-02 12:00:00"}})");
    socket->Push("chat", Json::Parse(R"({"message":{"id":"100","lady_id":"5","message":"Also from the first"}})"));
    Step();
    EXPECT_THAT(running->ChatMessages(), IsEmpty());
    EXPECT_EQ(running->LastChatMessageId(), "0");
    ASSERT_TRUE(Waiting("getChatMessages", "2"));
    EXPECT_EQ(Waiting("getChatMessages", "2")->Field("last_id"), "0");
}

// A pane's first frame may be long in a real window; the underline still ends under the tab chosen.
TEST_F(RunningPartyTest, TheTabUnderlineEndsUnderTheTabChosenHoweverLongItsFrames) {
    Open("1", R"({"lady_role":"2","time_left":"100","socket_rooms":[]})");
    const Node* underline = running->node->Find("tabUnderline");
    for (const double frame : {kFrame, 0.1, 0.35}) {
        for (const char* tab : {"tabGuests", "tabChat", "tabMissions", "tabProgram"}) {
            running->node->Find(tab)->Get<Button>()->onClick();
            // Enough frames are stepped to cover 0.4 seconds, rounded up: four of 0.1, or two of
            // 0.35, which overshoot to 0.7. The underline must stop at the tab and not run past
            // it.
            Step(static_cast<int>(std::ceil(0.4 / frame)), frame);
            EXPECT_NEAR(underline->CanvasBounds().Center().x, running->node->Find(tab)->CanvasBounds().Center().x, 1)
                << tab << " " << frame;
        }
    }
}

// A viewer's guests tab alone looks chosen while the menu is away; once she has chosen a pane, the answer that a phase
// of the contest brings leaves that pane's tab chosen rather than lighting the guests' beside it.
TEST_F(RunningPartyTest, AViewersChosenTabStaysChosenWhenTheContestsNextPhaseRefreshesTheParty) {
    PartyRef wedding = Party("5");
    wedding->partyType = PartyData::PartyType::Wedding;
    running->LoadParty(wedding);
    Step();
    // One second left becomes four, because three are added to a running contest. The five seconds
    // stepped below outlast that, and the same answer sent again starts another four for the
    // second tab's turn.
    const std::string answer =
        R"({"lady_role":"3","time_left":"9000","photo_contest_status":"1","photo_contest_time_remaining":"1"})";
    Answer("party/main/data", answer);
    Step();
    const auto colors = [this](const char* tab) {
        const Node& button = *running->node->Find(tab);
        return std::pair{button.Find("tabsImages")->Get<Image>()->GetColor(),
                         button.Find("tabsTexts")->Get<Label>()->GetColor()};
    };
    // Taken before any tab is clicked, as the measure of how a tab looks when it is not chosen.
    const auto unchosen = colors("tabContest");
    for (const char* tab : {"tabContest", "tabGuests"}) {
        running->node->Find(tab)->Get<Button>()->onClick();
        Step(30);
        const auto chosen = colors(tab);
        // Without a visible difference between the two states, the comparisons after the refresh
        // would prove nothing.
        ASSERT_NE(chosen.second, unchosen.second) << tab;
        Step(static_cast<int>(5 / kFrame));
        ASSERT_TRUE(Waiting("party/main/data", "5")) << tab;
        AnswerLate("party/main/data", "5", answer);
        EXPECT_EQ(colors(tab), chosen) << tab;
        // The std::string makes this compare the characters; two char pointers would be compared
        // by address.
        const char* other = tab == std::string("tabContest") ? "tabGuests" : "tabContest";
        EXPECT_EQ(colors(other), unchosen) << other;
    }
}

TEST_F(RunningPartyTest, TheTimeLeftCountsAllItsHours) {
    // 90000 seconds are 25 hours, so the hours do not wrap at 24. The 3725 below splits into 1
    // hour, 2 minutes and 5 seconds, each padded to two digits.
    Open("1", R"({"lady_role":"3","time_left":"90000"})");
    EXPECT_EQ(LabelText("txtPartyTimeLeft"), "25:00:00");
    // The next party shows none of the first one's time while its answer is on the way.
    running->OnBackClick();
    running->LoadParty(Party("2"));
    Step();
    EXPECT_EQ(LabelText("txtPartyTimeLeft"), "");
    Answer("party/main/data", R"({"lady_role":"3","time_left":"3725"})");
    Step();
    EXPECT_EQ(LabelText("txtPartyTimeLeft"), "01:02:05");
}

TEST_F(RunningPartyTest, AGuestPageIsCountedOnlyWhenItComesSoTheNextIsAskedForOnceThePageUnderWayHasCome) {
    Open("1", R"({"lady_role":"2","time_left":"100"})");
    // Asked for while the first page is still on its way, so it must send nothing. Once the 50
    // guests have come, the same call asks from offset 50.
    running->GetNextGuestsPage();
    Step();
    AnswerLate("party/get/guests", "1", R"({"count":{"all":"120"},"guests":)" + Guests(50, "First") + "}");
    EXPECT_EQ(running->PartyGuestsList().size(), 50u);
    EXPECT_FALSE(Waiting("party/get/guests", "1")) << "no page was asked for while the first was under way";

    running->GetNextGuestsPage();
    Step();
    ASSERT_TRUE(Waiting("party/get/guests", "1"));
    EXPECT_EQ(Waiting("party/get/guests", "1")->Field("offset"), "50");
}

TEST_F(RunningPartyTest, AGuestsEventDuringAPageDropsThatPageAndAsksForTheFirstAgain) {
    Open("1", R"({"lady_role":"2","time_left":"100","guests_count":{"all":"120","online":"40"},
                  "socket_rooms":["party-1"]})");
    // The event arrives before the first page. The first answer below goes to the older request
    // and is dropped, and the second goes to the one sent because of the event. Had the old page
    // been kept, the list would hold 53 guests or begin with an Old one.
    socket->Push("guests", Json::Parse(R"({"guests":{"all":"121","online":"41"}})"));
    Step();
    AnswerLate("party/get/guests", "1", R"({"count":{"all":"120"},"guests":)" + Guests(50, "Old") + "}");
    AnswerLate("party/get/guests", "1", R"({"count":{"all":"121"},"guests":)" + Guests(3, "New") + "}");
    ASSERT_EQ(running->PartyGuestsList().size(), 3u);
    EXPECT_EQ(running->PartyGuestsList().front().name, "New");
    EXPECT_EQ(LabelText("txtFooterGuestsCount"), "41/121");
}

TEST_F(RunningPartyTest, AGuestsEventStartsTheListOverOnlyWithBothCountsReadAndOneOfThemChanged) {
    Open("1", R"({"lady_role":"2","time_left":"100","guests_count":{"all":"12","online":"3"},
                  "socket_rooms":["party-1"]})");
    // The first page has to be answered before the cases run, since Waiting would otherwise find
    // that request and take it for a new one.
    AnswerLate("party/get/guests", "1", R"({"count":{"all":"12"},"guests":)" + Guests(12, "First") + "}");
    EXPECT_EQ(LabelText("txtFooterGuestsCount"), "3/12");

    // The case that starts the list over stands last, because it changes the counts and leaves a
    // request waiting, which would spoil any case after it. There one count is a number and the
    // other a text, and a change of the online count from 3 to 4 is enough.
    const std::pair<const char*, bool> cases[] = {
        {R"({"guests":{"all":"12","online":"3"}})", false}, // the same counts
        {R"({"guests":{"all":"13"}})", false},              // no online count
        {R"({"guests":{"all":"many","online":"4"}})", false},
        {R"({"guests":{}})", false},
        {R"({"guests":{"all":12,"online":"4"}})", true},
    };
    for (const auto& [event, startsOver] : cases) {
        socket->Push("guests", Json::Parse(event));
        Step();
        EXPECT_EQ(Waiting("party/get/guests", "1") != nullptr, startsOver) << event;
        EXPECT_EQ(LabelText("txtFooterGuestsCount"), startsOver ? "4/12" : "3/12") << event;
    }
}

TEST_F(RunningPartyTest, AnEnteredPhotoIsKeptWhenTheServerTakesItAndGivesWayToThePreviousWhenItRefuses) {
    running->LoadParty(Party("1"));
    Step();
    PartyRef party = running->currentParty;
    Answer("party/main/data", R"({"lady_role":"2","time_left":"100","photo_contest_status":"1",
                                  "lady_photo":{"photo":"old.jpg","url":"old.png"}})");
    Step();

    running->OnContestPhotoSelected("new.jpg", "new.png");
    Answer("party/photo/save", R"({"status":"1","message":"Entered."})");
    Step();
    EXPECT_EQ(party->selectedPhotoName, "new.jpg");
    EXPECT_EQ(party->selectedPhotoUrl, "new.png");

    running->OnContestPhotoSelected("bad.jpg", "bad.png");
    // Counted after the bad photo is picked, so a request for new.png from the time it was entered
    // cannot pass for the one that brings it back.
    const size_t before = http.sent.size();
    Answer("party/photo/save", R"({"status":"0","message":"No."})");
    Step();
    EXPECT_EQ(party->selectedPhotoName, "new.jpg");
    bool showsPrevious = false;
    for (size_t index = before; index < http.sent.size(); ++index)
        showsPrevious = showsPrevious || http.sent[index].request.url.find("new.png") != std::string::npos;
    EXPECT_TRUE(showsPrevious) << "the refused photo gives way to the one entered before";
}

/// The cells of the panes, filled again and again as their lists reuse them.
TEST_F(RunningPartyTest, TheProgramCardsFootFitsWhatEndsItAndTheBoostersTooltipHasItsOwnPadding) {
    using Program = PartyData::PartyProgramType;
    struct Row {
        Program program;
        bool canTakeBonus;
        float bottom;
    };
    // A claim button of 88 and a countdown of 56 add a quarter of their heights.
    const Row rows[] = {{Program::Dance, true, 52},
                        {Program::Meal, false, 44},
                        {Program::Cocktail, true, 52},
                        {Program::Toast, true, 30}};
    Node* cardNode = running->node->Find("scheduleRewardItem");
    const auto* card = cardNode->Get<LayoutGroup>();
    // The foot is 30 by itself. The claim button adds 88 / 4 = 22 and makes 52, and the countdown
    // adds 56 / 4 = 14 and makes 44. A toast stays at 30 even when its bonus can be taken.
    for (const Row& row : rows) {
        running->currentParty = Party("103");
        running->currentParty->roleInParty = PartyData::RoleInParty::Host;
        running->currentParty->currentProgram = row.program;
        running->currentParty->canTakeProgramBonus = row.canTakeBonus;
        cardNode->Get<PartyScheduleDescriptionItem>()->PopulateCurrentStep(*running, false);
        EXPECT_EQ(card->Padding().bottom, row.bottom) << static_cast<int>(row.program);
    }

    // The card and everything above it are switched on by hand, because no party has been loaded
    // that would open this pane.
    for (Node* above = cardNode; above; above = above->Parent()) above->SetActive(true);
    running->currentParty->currentProgram = Program::Dance;
    cardNode->Get<PartyScheduleDescriptionItem>()->PopulateCurrentStep(*running, false);
    Step();
    running->node->Find("btnBoosterTooltip")->Get<Button>()->onClick();
    Step();
    EXPECT_TRUE(running->node->Find("tooltip")->IsActive());
    const auto* tooltip = running->node->Find("tooltip/rectTooltip")->Get<LayoutGroup>();
    EXPECT_EQ(tooltip->Padding(), (Insets{.top = 30, .right = 32, .bottom = 35, .left = 32}));
}

TEST_F(RunningPartyTest, TheFootersCountsGrowAwayFromTheirIconsSoNoDigitSlipsUnderOne) {
    struct Row {
        const char* button;
        const char* label;
        const char* text;
    };
    const Row rows[] = {{"btnFooterGuests", "txtFooterGuestsCount", "118/152"},
                        {"btnFooterMissions", "txtMissionProgress", "10/10"},
                        {"btnFooterChat", "txtNewChatMessagesCount", "99+"}};
    for (const Row& row : rows) {
        Node* label = running->node->Find(row.label);
        // The badge and its parents are switched on by hand, and the step after the text is set
        // lets the layout follow it before the bounds are compared.
        for (Node* above = label; above; above = above->Parent()) above->SetActive(true);
        label->Get<Label>()->SetText(row.text);
        Step();
        const Node* icon = running->node->Find(std::string(row.button) + "/glyph");
        ASSERT_TRUE(icon) << row.button;
        // The badge sits on the icon's shoulder; its text starts where the icon ends, however long it is.
        EXPECT_GE(label->CanvasBounds().min.x, icon->CanvasBounds().max.x - 4) << row.text;
    }
}

TEST_F(RunningPartyTest, AFooterBadgeShowsOnlyWithItsTextSoNoEmptyPillStandsOnAnIcon) {
    struct Row {
        const char* answer;
        bool contestTimer;
    };
    // A wedding's contest counts down until it has its winners; a finished one has no time left to show.
    const Row rows[] = {
        {R"({"lady_role":"2","time_left":"900","photo_contest_status":"1","photo_contest_time_remaining":"60"})", true},
        {R"({"lady_role":"2","time_left":"900","photo_contest_status":"3"})", false}};
    // The rows run on one screen, the running contest first, so the second row also shows that a
    // timer already on display goes away again. Each row loads a new party object, and nothing
    // carries over through the data.
    for (const Row& row : rows) {
        auto wedding = Party("504");
        wedding->partyType = PartyData::PartyType::Wedding;
        running->LoadParty(wedding);
        Step();
        Answer("party/main/data", row.answer);
        Step();
        EXPECT_EQ(running->node->Find("goPhotoContestTimer")->IsActiveInTree(), row.contestTimer) << row.answer;
        // No mission is under way until the missions' answer names one.
        EXPECT_FALSE(running->node->Find("goMissionProgress")->IsActiveInTree());
    }
}

// Builds one cell at a time from its template, without the party's controller or its socket.
class RunningPartyCellsTest : public ShellTest {
protected:
    template <class T>
    T& Make(std::string_view path) {
        // The component is looked up on the template's root node and must be there, since the
        // result is dereferenced at once. The reference stays good only as long as that node
        // lives.
        Node* root = Templates::Create(path, Root());
        Step();
        return *root->Get<T>();
    }

    void AnswerPicture(std::string_view url, int width) {
        // The picture is one pixel high and as wide as asked, so its width tells which picture a
        // cell ended up with.
        Answer(url, EncodePng(Bitmap(width, 1)));
        Step();
    }
};

TEST_F(RunningPartyCellsTest, AReusedChatCellWearsOnlyTheFaceOfTheMessageThatItShows) {
    auto& cell = Make<PartyChatMessageItem>("Prefabs/PartyCenter/ChatMessageCell");
    cell.Populate({.ladyName = "Ana", .avatarUrl = "ana.png"});
    cell.Populate({.ladyName = "Bea", .avatarUrl = "bea.png"});
    // The pictures come in the opposite order to the messages. Ana's, 3 wide, arrives last, when
    // the cell already shows Bea, and must not replace the one that is 2 wide.
    AnswerPicture("bea.png", 2);
    AnswerPicture("ana.png", 3);
    const SpritePtr shown = FirstSprite(cell.node->Find("avatar")->GetInChildren<DownloadedImageHandler>()->Sprites());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Size().x, 2);
}

TEST_F(RunningPartyCellsTest, AReusedGuestCellShowsItsBoxExactlyForAGuestWithAFigure) {
    // Wraps the guest cell in a template of the test's own that puts a checkbox in the named
    // place. It has to be written before Make asks for it by path.
    Write("Test/GuestWithBox", R"(<Use template="Prefabs/PartyCenter/GuestCell">
        <Use name="checkBoxAddHideGuest" template="Kit/Controls/Checkbox"/></Use>)");
    auto& cell = Make<PartyGuestItem>("Test/GuestWithBox");
    const Node& box = *cell.node->Find("checkBoxAddHideGuest");
    PartyGuestData without{.name = "Ana"};
    PartyGuestData with{.name = "Bea", .itemId = 5, .isShown = true};
    // The first round takes the box from hidden to shown; only the second takes it from shown back
    // to hidden, as happens when a cell is reused.
    for (int round = 0; round < 2; ++round) {
        cell.Populate(without, {});
        EXPECT_FALSE(box.IsActive());
        cell.Populate(with, {});
        EXPECT_TRUE(box.IsActive());
        EXPECT_TRUE(box.Get<Checkbox>()->IsSelected());
    }
}

} // namespace
} // namespace velmora

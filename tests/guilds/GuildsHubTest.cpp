/*
 * Runs the club scene against a fake server. `Enter` sets up the player, loads the scene and
 * answers the request for the club; each test then plays the later answers one by one and steps
 * frames in between so that the scene can act on them. What was asked of the server is checked
 * through `Sent`, and what is shown through the controllers that hang off the hub. The order of
 * answers matters, because several tests are about one that comes late or twice.
 */
#include <tuple>

#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "guilds/board/GuildChatController.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/info/GuildInfoPanel.h"
#include "guilds/join/CreateJoinGuildController.h"
#include "guilds/logos/ChangeLogoController.h"
#include "guilds/members/MembersController.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// `extra` goes in before the closing brace, so it must begin with a comma. The viewer, 2001, is
// listed with role 2 and Isabella with role 1, the president.
std::string ClubAnswer(const std::string& extra) {
    return R"({"id": "1", "name": "Velvet Rose", "level": "30", "prestige": "100", "created_on": "2024-03-14 18:30:00",
        "logo": {"1": {"name": "back", "num": "1", "color": "1"}, "2": {"name": "front", "num": "1", "color": "1"}},
        "members": "40", "role": "2", "trophies": [],
        "members_list": [{"lady_id": "2001", "lady_name": "Vivienne", "level": "25", "role": "2"},
                         {"lady_id": "2101", "lady_name": "Isabella", "level": "15", "role": "1"}])" +
           extra + "}";
}

// Only the id varies. The text carries an entity, so that its decoding can be checked.
std::string Message(const std::string& id) {
    return R"({"id": ")" + id + R"(", "lady_id": "2101", "player_id": "1101", "lady_name": "Isabella",
        "message": "Hi &amp; hello", "created_on_formatted": "2026-12-29 10:00:00"})";
}

class GuildsHubTest : public ShellTest {
protected:
    // An empty `visitedId` means her own club. The player's state is set before the scene loads,
    // and the frames after loading let the request go out before it is answered. The reference
    // comes from `GuildsController::instance`, so it is for the scene just loaded.
    GuildsController& Enter(const std::string& answer, const std::string& visitedId = "") {
        PlayerData.lady_id = 2001;
        PlayerData.level = 40;
        PlayerData.isInGuild = true;
        PlayerData.guildId = "1";
        StaticData.loadMyGuild = visitedId.empty();
        StaticData.enemyGuildId = visitedId;
        Scenes::Current().Load("Guilds");
        Step(3);
        Answer("guilds/get/data", answer);
        Step(2);
        return *GuildsController::instance;
    }

    // Counts the requests sent so far, answered or not. Only the end of the address is compared,
    // so the route must be its last part.
    int Sent(std::string_view route) const {
        int count = 0;
        for (const FakeHttp::Exchange& exchange : http.sent) count += exchange.request.url.ends_with(route);
        return count;
    }
};

TEST_F(GuildsHubTest, HerOwnClubShowsWithoutARoomAndAsksItsPricesAndLog) {
    // With no room named there is nothing to join; the hub must still uncover itself and ask for
    // the rest.
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "")"));
    EXPECT_FALSE(gui.IsCovered());
    EXPECT_EQ(Sent("guilds/get/prices"), 1);
    EXPECT_EQ(Sent("guilds/get/log"), 1);
    EXPECT_EQ(hub.myMemberData.role, MemberRole::VicePresident);
    EXPECT_EQ(hub.guildData.president.name, "Isabella");
    EXPECT_TRUE(hub.goContainerClickableObjects->IsActive());
}

TEST_F(GuildsHubTest, AfterLeavingHerFormerClubIsAClubLikeAnyOther) {
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "guild-1")"));
    Answer("guilds/get/prices", "{}");
    Step(2);
    hub.membersController->OnClickLeave();
    Step(1);
    Answer("guilds/leave", R"({"status": "1"})");
    Step(1);
    EXPECT_FALSE(PlayerData.isInGuild);
    EXPECT_TRUE(PlayerData.guildId.empty());
    EXPECT_TRUE(StaticData.loadMyGuild);
}

TEST_F(GuildsHubTest, ALiveMessageThatTheChatAnswerBringsAgainShowsOnce) {
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "guild-1")"));
    Answer("guilds/get/prices", "{}");
    Step(2);
    GuildChatController& chat = *hub.guildChatController;
    chat.OpenGuildChat();
    Step(1);
    // Message 5 comes in live while the chat request is still open, and the answer below brings it
    // again next to message 4.
    chat.AddMessage(Json::Parse(Message("5")));
    Answer("guilds/get/chat", R"({"m4": )" + Message("4") + R"(, "m5": )" + Message("5") + "}");
    Step(2);
    std::vector<std::string> ids;
    for (const GuildChatMessageData& message : chat.chatMessages) ids.push_back(message.id);
    // Newest first, with 5 listed once although it arrived by both ways.
    EXPECT_EQ(ids, (std::vector<std::string>{"5", "4"}));
    EXPECT_EQ(chat.chatMessages[0].message, "Hi & hello");
    EXPECT_EQ(chat.lastMessageId, "5");
}

TEST_F(GuildsHubTest, TheClubListAsksOnePageAtATimeAndDropsAPageThatASearchOvertook) {
    GuildsController& hub = Enter("false");
    CreateJoinGuildController& join = *hub.createJoinGuildController;
    // More clubs than are loaded, so there is a next page to ask for. The second call comes while
    // the first is unanswered and must send nothing.
    join.totalGuildsCount = 50;
    join.GetNextPageGuilds();
    join.GetNextPageGuilds();
    Step(1);
    EXPECT_EQ(Sent("ranking/clubs/get/ranking/next"), 1);
    join.ResetGuildsScroller();
    // This answer belongs to the list as it was before the reset; taking it in would mix old clubs
    // into the new search.
    Answer("ranking/clubs/get/ranking/next", R"({"ranking": [{"id": "3", "name": "Late"}]})");
    Step(1);
    EXPECT_TRUE(join.guilds.data.empty());
}

TEST_F(GuildsHubTest, AVisitedClubShowsItsInfoAndLoadsNothingMoreWithMoreTrophiesThanPlaces) {
    std::string trophies;
    for (int number = 1; number <= 9; ++number)
        trophies +=
            std::string(number > 1 ? ", " : "") + R"({"id": "t", "trophies_id": ")" + std::to_string(number) + R"("})";
    std::string answer = ClubAnswer(R"(, "socket_room": "guild-7")");
    // Turns her own club's answer into a stranger's: another id, no role and a member list without
    // her. Each replacement changes the first match, and its length has to equal that of the text
    // searched for.
    answer.replace(answer.find(R"("id": "1")"), 9, R"("id": "7")");
    answer.replace(answer.find(R"("role": "2", )"), 13, "");
    answer.replace(answer.find("2001"), 4, "2102");
    answer.replace(answer.find(R"("trophies": [])"), 14, R"("trophies": [)" + trophies + "]");
    GuildsController& hub = Enter(answer, "7");
    EXPECT_EQ(Sent("guilds/get/data"), 1);
    // The last request sent is still the one for the club, so nothing followed it.
    EXPECT_EQ(http.sent.back().Field("guild_id"), "7");
    EXPECT_TRUE(hub.guildInfoPanel->IsShown());
    EXPECT_EQ(hub.myMemberData.role, MemberRole::Guest);
    EXPECT_FALSE(hub.guildMenuController->goOpenMenu->IsActive());
    EXPECT_EQ(Sent("guilds/get/prices"), 0);
    EXPECT_EQ(Sent("guilds/get/log"), 0);
    EXPECT_FALSE(gui.IsCovered());
    int shown = 0;
    for (const Ref<Image>& image : hub.guildInfoPanel->trophiesImages) shown += image->node->IsActive();
    // Nine trophies were sent; each place is filled and the surplus is dropped.
    EXPECT_EQ(shown, static_cast<int>(hub.guildInfoPanel->trophiesImages.size()));
}

TEST_F(GuildsHubTest, ANewLogoIsSentOnlyOnceBothItsPartsArePicked) {
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "guild-1")"));
    Answer("guilds/get/prices", R"({"change_logo": {"emeralds": "50"}})");
    Step(2);
    ChangeLogoController& editor = *hub.changeLogoController;
    editor.Open();
    Step(1);
    // The club's emblem is not on offer, so nothing is picked in that list.
    Answer("guilds/get/logos", R"({"1": [{"id": "b1", "name": "back", "num": "1", "colors": ["1", "2"]}],
        "2": [{"id": "f9", "name": "front", "num": "9", "colors": ["3"]}]})");
    Step(3);
    // The club's first part, back 1 in colour 1, is among those offered and is marked at once. Its
    // second, front 1, is not, as only front 9 is on offer.
    EXPECT_TRUE(editor.bigLogos.markedData);
    EXPECT_FALSE(editor.smallLogos.markedData);
    editor.OnClickBuyNewLogo();
    Step(1);
    EXPECT_EQ(Sent("guilds/change/logo"), 0);
}

TEST_F(GuildsHubTest, TheMenuRingOpensFoldsAndFollowsTheMenuState) {
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "")"));
    Answer("guilds/get/prices", "{}");
    Step(2);
    GuildMenuController& menu = *hub.guildMenuController;
    // Steps 40 frames first, so that opening or folding has ended before the rings are read.
    const auto shown = [&] {
        Step(40);
        return std::pair{menu.goDefaultRing->IsActive(), menu.goInfoRing->IsActive()};
    };
    hub.OnGuildMenuButtonClick();
    EXPECT_EQ(shown(), std::pair(true, false));
    hub.OnGuildMenuButtonClick();
    EXPECT_EQ(shown(), std::pair(false, false));

    // Tapped again while it folds, it opens once more.
    hub.OnGuildMenuButtonClick();
    Step(40);
    hub.OnGuildMenuButtonClick();
    // Three frames leave the ring in the middle of folding, which is when the next tap has to turn
    // it round.
    Step(3);
    hub.OnGuildMenuButtonClick();
    // The flag changes with the tap itself, before the ring has finished moving.
    EXPECT_TRUE(menu.IsMenuOpen);
    EXPECT_EQ(shown(), std::pair(true, false));

    // The info opens over it: the duel ring folds, and the next tap opens the club's own.
    hub.OnGuildMenuChangeState(GuildMenuState::Info);
    EXPECT_FALSE(menu.IsMenuOpen);
    EXPECT_EQ(shown(), std::pair(false, false));
    hub.OnGuildMenuButtonClick();
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(GuildsHubTest, TheBoardsBadgeShowsTheChatsCountForTheClubsRoom) {
    // Set before the hub exists, so the count has to be remembered until there is a badge to show
    // it.
    GuildChatController::SetClubRoomUnread(3);
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "")"));
    EXPECT_FALSE(hub.guildChatNotifications->IsActive()) << "not before the club is bound";
    Answer("guilds/get/prices", "{}");
    Step(2);
    EXPECT_TRUE(hub.guildChatNotifications->IsActive());
    EXPECT_EQ(hub.guildChatNotifications->Find("txtNewMessages")->Get<Label>()->Text(), "3");
    GuildChatController::SetClubRoomUnread(0);
    // No frame is stepped here: a change of the count reaches the badge at once.
    EXPECT_FALSE(hub.guildChatNotifications->IsActive());
}

TEST_F(GuildsHubTest, TheMembersCardAndHerRoleDialogBothOpenOnHerNameLevelAndRole) {
    GuildsController& hub = Enter(ClubAnswer(R"(, "socket_room": "")"));
    MemberData isabella;
    isabella.ladyId = "2101";
    isabella.name = "Isabella";
    isabella.level = 15;
    // The club's answer has her as president, but this record says member. Both dialogs must
    // therefore show the record they are given and not look her up in the club.
    isabella.role = MemberRole::Member;
    MembersController& members = *hub.membersController;
    members.memberInfo->OpenMemberInfo(isabella);
    members.memberChangeRole->OpenChangeRole(isabella);
    Step();
    // `&*` turns the references into plain pointers, so both tuples have one type and can share
    // the list.
    for (const auto& [name, level, role] :
         {std::tuple{&*members.memberInfo->txtName, &*members.memberInfo->txtLevel, &*members.memberInfo->txtRole},
          std::tuple{&*members.memberChangeRole->txtName, &*members.memberChangeRole->txtLevel,
                     &*members.memberChangeRole->txtRole}}) {
        EXPECT_EQ(name->Text(), "Isabella");
        EXPECT_EQ(level->Text(), "15");
        EXPECT_EQ(role->Text(), Translate("guild_member_info_position_3"));
    }
    EXPECT_EQ(members.memberInfo->memberData.ladyId, "2101");
    EXPECT_EQ(members.memberChangeRole->memberData.ladyId, "2101");
}

} // namespace
} // namespace velmora

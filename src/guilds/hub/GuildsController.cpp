/*
 * Loads a club and keeps its screen current. Start asks for the club, and GuildDataRequestDone
 * fills guildData and myMemberData, which the panels and the menu then draw from. For the player's
 * own club it goes on to prices, log and room, whose events pass through the same Update methods
 * as the first answer. Without a club only the prices are fetched, for the popup to create or join
 * one. The menu part keeps the ring, the banner and guildMenuState in step.
 */
#include "guilds/hub/GuildsController.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/render/Sprites.h"
#include "guilds/board/GuildChatController.h"
#include "guilds/hub/DuelState.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/info/GuildInfoPanel.h"
#include "guilds/info/InfoPanelView.h"
#include "guilds/info/RenameGuildController.h"
#include "guilds/info/TrophyController.h"
#include "guilds/join/CreateJoinGuildController.h"
#include "guilds/logos/ChangeLogoController.h"
#include "guilds/members/MembersController.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {
namespace {

constexpr uint8_t kPhotoBookEventTrophy = 20;

// Ids in member and attacker lists are compared as text, so the player's number is turned into
// text too.
std::string MyLadyId() {
    return std::to_string(PlayerData.lady_id);
}

} // namespace

REGISTER_COMPONENT(GuildsController);

void GuildsController::OnCreate() {
    instance = this;
    LoadTrophyIcons();
    WireScene();
}

void GuildsController::LoadTrophyIcons() {
    constexpr std::string_view folder = "Icons/Trophies";
    for (const std::string& name : Sprites::Names(std::string(folder))) {
        if (!name.starts_with("trophy_")) continue;
        // Skips the seven characters of "trophy_", so "trophy_12" gives 12. A name without digits
        // gives 0 and is passed over, and the upper bound keeps the number within the one-byte
        // key.
        const int number = std::atoi(name.c_str() + 7);
        if (number <= 0 || number > 255) continue;
        if (SpritePtr sprite = Sprites::Find(std::string(folder) + "/" + name))
            trophyIcons[static_cast<uint8_t>(number)] = sprite;
    }
}

void GuildsController::WireScene() {
    for (const Ref<Button>& button : btnInfo) {
        // The button is captured by value, so each handler keeps its own after the loop.
        button->onClick.Connect(this, [this, button] { OnInfoButtonClick(button->node->tag, button->node); });
    }
    if (btnBack) btnBack->onClick.Connect(this, &GuildsController::ReturnToCity);
    if (btnMembers) btnMembers->onClick.Connect(this, [this] { membersController->OpenMembersList(); });
    if (btnBoard) btnBoard->onClick.Connect(this, [this] { guildChatController->OpenGuildChat(); });
    if (btnLog) btnLog->onClick.Connect(this, [this] { guildChatController->OpenLogsPanel(); });
    if (btnTrophies) btnTrophies->onClick.Connect(this, [this] { trophyController->Open(); });
    if (btnClubInfo) btnClubInfo->onClick.Connect(this, &GuildsController::OpenGuildInfoPopup);
    infoPanelView->btnHeader->onClick.Connect(this, &GuildsController::OpenGuildInfoPopup);
    infoPanelView->btnSubheader->onClick.Connect(this, [this] { guildChatController->OpenLogsPanel(); });
}

void GuildsController::OnStarted() {
    // The hall opens on the club's front, in its middle, where the header shows.
    if (scrollHall) scrollHall->SetHorizontalNormalizedPosition(0.45f);
    Start();
}

void GuildsController::OnDisable() {
    room.Leave();
}

// Loading

void GuildsController::Start() {
    SoundManager::instance->StopMusic();
    GUIManager::instance->splashScreen->SnapTo(true);
    GUIManager::instance->ShowLoadingIndicator(1);
    goContainerClickableObjects->SetActive(false);
    goContainerPins->SetActive(false);
    TogglePhotobookActionPin();
    loading.Renew();
    PostFields fields;
    // Without a guild_id the request is for the player's own club; the id is sent only to view
    // another one.
    if (!StaticData.loadMyGuild) fields.Add("guild_id", StaticData.enemyGuildId);
    // An empty answer asks her to reconnect as a lost one does: the hall would stay behind its loading circle.
    WebCom::instance->Request(&loading, "guilds/get/data", std::move(fields),
                              [this](const Json& answer) { GuildDataRequestDone(answer); },
                              {.onFail = {WebCom::instance, &WebCom::RequestFailedGenericHandler}});
    if (TutorialData.IsUnlocked("LadyClubs") && !PlayerData.isLadyClubsFirstVisited)
        Utilities::SetVisitedLocation("isLadyClubsFirstVisited", true);
}

void GuildsController::GuildDataRequestDone(const Json& answer) {
    // No object means no club. isInGuild is set before the prices are requested, because
    // GetPricesDone chooses its branch by it.
    if (!answer.IsObject()) {
        isInGuild = false;
        WebCom::instance->Request(&loading, "guilds/get/prices", {},
                                  [this](const Json& prices) { GetPricesDone(prices); });
        return;
    }
    isInGuild = true;
    guildData.trophies.clear();
    // A reload of the same duel keeps its id, and ReadDuelStatus would then keep the old
    // attackers; they are cleared here for that case.
    ClearAttackers(guildData);
    UpdateGuildData(answer);
    // Has to come before UpdateMembers, which replaces the guest with the player's own entry when
    // she is on the list.
    if (!answer.Has("role")) myMemberData = MemberData::Guest();
    UpdateMembers(answer["members_list"]);

    if (photobookPinEvent) photobookPinEvent->SetActive(false);
    if (answer["trophies"].IsList()) {
        for (const Json& trophy : answer["trophies"].Items()) guildData.trophies.push_back(TrophyData::Parse(trophy));
    }
    const bool hasShowTrophy = std::ranges::any_of(
        guildData.trophies, [](const TrophyData& trophy) { return trophy.trophyId == kPhotoBookEventTrophy; });
    if (photobookPinEvent) photobookPinEvent->SetActive(hasShowTrophy);

    // Both flags are lowered first because reading the duel state only raises them; a duel that
    // has ended would otherwise stay active.
    guildData.isAnAttackActive = false;
    guildData.isADefenceActive = false;
    // Attackers are looked up among the members, so the list has to be filled by now.
    UpdateDuelStatus(answer);
    // The menu draws on the role and the duel flags, so it is bound after both.
    guildMenuController->BindData(*this);

    // A club that is only visited gets its info popup and its members, but no prices, log or room.
    // A player who has just joined passes as an own member, since UpdateMembers has already
    // written her new guildId.
    if (guildData.id != PlayerData.guildId) {
        OpenGuildInfoPopup();
        membersController->BindData(*this);
        return RevealScene();
    }
    ReadOwnClub(answer);
}

void GuildsController::ReadOwnClub(const Json& answer) {
    // Bound ahead of the log request, whose answer draws on the panel's subheader.
    infoPanelView->BindData(guildData);
    WebCom::instance->Request(&loading, "guilds/get/prices", {}, [this](const Json& prices) { GetPricesDone(prices); });
    WebCom::instance->Request(&loading, "guilds/get/log", {{"last_id", "0"}},
                              [this](const Json& logs) { GetGuildLogsDone(logs); });
    // The scene shows whether or not there is a room to join.
    JoinRoom(answer.TryGetString("socket_room"));
    RevealScene();
    goContainerClickableObjects->SetActive(true);
    goContainerPins->SetActive(true);
}

void GuildsController::RevealScene() {
    GUIManager::instance->LoadingIndicatorClear();
    GUIManager::instance->TransitionToThisScene();
}

void GuildsController::JoinRoom(const std::string& socketRoom) {
    // Without a room name or a socket nothing is subscribed, and the club shows without live
    // updates.
    if (!room.Join(socketRoom)) return;
    GuildRoom::Subscribe(GuildRoom::kChatMessages, {this, &GuildsController::OnSocketChatEvent});
    GuildRoom::Subscribe(GuildRoom::kStats, {this, &GuildsController::OnSocketStatsEvent});
    GuildRoom::Subscribe(GuildRoom::kLogs, {this, &GuildsController::OnSocketLogsEvent});
    GuildRoom::Subscribe(GuildRoom::kShowProgress, {this, &GuildsController::OnSocketPhotobookEvent});
    GuildRoom::Subscribe(GuildRoom::kMembers, {this, &GuildsController::OnSocketMembersEvent});
    GuildRoom::Subscribe(GuildRoom::kDuel, {this, &GuildsController::OnSocketDuelEvent});
    GuildRoom::Subscribe(GuildRoom::kCompletedDuel, {this, &GuildsController::OnSocketCompletedDuelEvent});
}

void GuildsController::UpdateGuildData(const Json& record) {
    guildData.ReadClubRecord(record);
    // The player's stored logo follows only her own club, and only when the record carries a logo;
    // a visited club must not overwrite it.
    if (record["logo"]["1"].Has("name") && guildData.id == PlayerData.guildId) {
        PlayerData.UpdateGuildLogoData(guildData.guildLogoBig.ToString(), guildData.guildLogoSmall.ToString(),
                                       guildData.guildLogoSmall.left, guildData.guildLogoSmall.top);
    }
    if (record["active_talent"].IsObject()) onActiveTalent(GuildTalentData::ParseActive(record["active_talent"]));
}

// Rebuilds the list from scratch, so pointers from FindMember do not outlive this call. Anything
// but a list leaves it empty with a count of 0. When the player or a president is not on it,
// myMemberData or guildData.president keeps its earlier value.
void GuildsController::UpdateMembers(const Json& list) {
    guildData.members.clear();
    if (list.IsList()) {
        for (const Json& entry : list.Items()) guildData.members.push_back(MemberData::Parse(entry));
    }
    for (const MemberData& member : guildData.members) {
        if (member.role == MemberRole::President) guildData.president = member;
        if (member.ladyId != MyLadyId()) continue;
        myMemberData = member;
        // Runs when the list shows her as a member before PlayerData knows of it, as after an
        // accepted application.
        if (!PlayerData.isInGuild) {
            PlayerData.isInGuild = true;
            PlayerData.guildName = guildData.name;
            PlayerData.guildId = guildData.id;
            PlayerData.roleInGuild = RoleName(member.role);
        }
    }
    guildData.membersCount = static_cast<int>(guildData.members.size());
}

void GuildsController::UpdateDuelStatus(const Json& record) {
    // The temporary id text lives until the call returns, as long as the view of it is needed.
    const DuelStateRead read = ReadDuelStatus(guildData, record, MyLadyId());
    onDuelStateRead(read);
}

void GuildsController::GetPricesDone(const Json& answer) {
    GuildPrices = PricesData::Parse(answer);
    // The panels are bound only now because renaming and logo changes need the prices along with
    // the club.
    if (isInGuild) {
        renameGuildController->BindData(guildData, GuildPrices);
        changeLogoController->BindData(guildData, GuildPrices);
        membersController->BindData(*this);
        trophyController->BindData(*this);
        guildChatController->PopulateGuildData(*this);
        onPanelsBound();
    } else {
        createJoinGuildController->OpenCreateJoinPopup();
        RevealScene();
    }
    Ports::tutorialHooks.onLoadingOnSceneFinished();
    // The value is emptied as it is handed over, so the chosen duel opens once and not on the next
    // visit.
    if (!StaticData.openDuelOnOpeningGuilds.empty())
        onPreselectedDuel(std::exchange(StaticData.openDuelOnOpeningGuilds, {}));
}

// The log

void GuildsController::GetGuildLogsDone(const Json& answer) {
    if (clubLog.ReadList(answer)) infoPanelView->EnableSubheader();
    if (guildChatController->isLogOpened) guildChatController->RefreshLogs();
    // Looks at the flag and not at the result, so an update left over from before is shown as
    // well.
    if (clubLog.shouldUpdateSubheader) UpdateSubheader();
}

void GuildsController::OnSocketLogsEvent(const Json& payload) {
    // A line that came before the list only waits, so there is nothing to draw yet.
    if (!clubLog.ReadLive(payload["log"])) return;
    infoPanelView->EnableSubheader();
    UpdateSubheader();
    // A busy panel is not redrawn; the line is already in the list for its next refresh.
    if (guildChatController->isLogOpened && !guildChatController->IsBusy()) guildChatController->RefreshLogs();
}

void GuildsController::UpdateSubheader() {
    // Lowered first, as this call settles the update; an empty list leaves the subheader as it
    // was.
    clubLog.shouldUpdateSubheader = false;
    if (!newLogsList.empty()) infoPanelView->ShowLatestLog(newLogsList.back());
}

// The room

void GuildsController::OnSocketChatEvent(const Json& payload) {
    guildChatController->AddMessage(payload["message"]);
}

void GuildsController::OnSocketStatsEvent(const Json& payload) {
    // Takes the same path as the first load, so a changed logo reaches PlayerData too.
    UpdateGuildData(payload["stats"]);
    infoPanelView->BindGuildLogoData(guildData.guildLogoBig, guildData.guildLogoSmall);
    infoPanelView->RefreshData();
    onGuildStatsUpdated();
    if (guildInfoPanel->IsShown()) guildInfoPanel->Populate();
}

void GuildsController::OnSocketPhotobookEvent(const Json& payload) {
    onShowProgress(payload, payload.TryGetInt("lady_id") == PlayerData.lady_id);
}

void GuildsController::OnSocketMembersEvent(const Json& payload) {
    UpdateMembers(payload["members"]);
    infoPanelView->RefreshData();
    // Lowered even while the panel is hidden, and before Refresh, so the old mark does not outlast
    // the new list.
    membersController->areMembersLoaded = false;
    if (membersController->IsShown()) membersController->Refresh();
    onMembersUpdated();
    if (guildInfoPanel->IsShown()) guildInfoPanel->UpdateMembers();
}

void GuildsController::OnSocketDuelEvent(const Json& payload) {
    UpdateDuelStatus(payload);
    guildMenuController->Refresh();
    // With a ring open the banner stays as it is; otherwise it is matched to the menu state.
    if (!guildMenuController->IsMenuOpen) HandleMenuDuelNotifications();
}

void GuildsController::OnSocketCompletedDuelEvent(const Json& payload) {
    onCompletedDuel(payload);
}

// The menu

void GuildsController::OnGuildMenuButtonClick() {
    // Without a club the button has no ring: it applies, or names the level that unlocks clubs.
    if (!PlayerData.isInGuild) {
        if (TutorialData.IsUnlocked("LadyClubs")) return guildInfoPanel->OnApplyClick();
        return GUIManager::instance->ShowErrorPopup(
            Translate("tutorial_city_lady_clubs_lock", TutorialData.UnlockAtLevel("LadyClubs")));
    }
    GUIManager::instance->SetPerformance(Performance::High, 1);
    GuildMenuController& menu = *guildMenuController;
    // One tap opens and the next folds; the ring triggers below work both ways as well.
    menu.IsMenuOpen = !menu.IsMenuOpen;
    switch (guildMenuState) {
        case GuildMenuState::Members:
            membersController->OpenInviteMembersPopup();
            membersController->OnMemberClose();
            break;
        // The last member left gets delete in place of leave.
        case GuildMenuState::Info: menu.TriggerGuildInfoMenu(myMemberData.role, guildData.members.size() == 1); break;
        case GuildMenuState::Default: menu.TriggerDefaultMenu(); break;
    }
    // A tap on the button counts as having seen the duel mark.
    if (guildData.isDuelActive && !menu.IsNotificationShown) {
        menu.IsNotificationShown = true;
        menu.goMenuNotification->SetActive(false);
    }
    // The banner makes room for the ring: when it is out, the tap that opens the menu slides it
    // in, and the tap that closes the menu brings it back.
    menu.TriggerDuelStartInfoOnActiveDuel();
}

void GuildsController::OnGuildMenuChangeState(std::string_view state) {
    OnGuildMenuChangeState(ParseMenuState(state));
}

void GuildsController::OnGuildMenuChangeState(GuildMenuState state) {
    // Stored first, because the notifications below are worked out from the new state.
    guildMenuState = state;
    guildMenuController->OnStateChanged();
    HandleMenuDuelNotifications();
}

void GuildsController::HandleMenuDuelNotifications() {
    if (!guildData.isDuelActive) return;
    GuildMenuController& menu = *guildMenuController;
    const bool isDefault = guildMenuState == GuildMenuState::Default;
    menu.goMenuNotification->SetActive(isDefault && !menu.IsNotificationShown);
    // Toggles only on a mismatch: a banner that is out folds when the default state is left, and
    // one that is in slides out on the return.
    if (menu.IsDuelTimeRemainingShown != isDefault) menu.TriggerDuelStartInfoOnActiveDuel();
}

// The node's tag holds two translation tags parted by a semicolon: "a;b" shows the texts of a and
// b. With fewer than two no tooltip opens, and further ones are ignored.
void GuildsController::OnInfoButtonClick(const std::string& input, Ref<Node> control) {
    const std::vector<std::string> tags = Split(input, ";");
    if (tags.size() < 2) return;
    TooltipViewData data;
    data.SetTooltipBasicTexts(Translate(tags[0]), Translate(tags[1]), true, true);
    tooltip->Show(control, data);
}

void GuildsController::OpenChangeGuildLogoPopup() {
    changeLogoController->Open();
}

void GuildsController::OpenChangeGuildNamePopup() {
    renameGuildController->Open();
}

void GuildsController::OpenGuildInfoPopup() {
    guildInfoPanel->Open();
    guildInfoPanel->Populate();
}

void GuildsController::TogglePhotobookActionPin() {
    // Both pins follow one flag in opposite ways, and either may be absent from the scene.
    if (pinFashionShowAction)
        pinFashionShowAction->TogglePin(StaticData.canActivateInGuildShow, PinType::Action, false);
    if (photobookPin) photobookPin->SetActive(!StaticData.canActivateInGuildShow);
}

void GuildsController::ReturnToCity() {
    GUIManager::instance->TransitionToNextScene("City", true);
}

} // namespace velmora

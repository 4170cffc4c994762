#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/hub/DuelState.h"
#include "guilds/hub/GuildLog.h"
#include "guilds/hub/GuildRoom.h"
#include "guilds/records/GuildData.h"
#include "guilds/records/GuildPanelRecords.h"
#include "guilds/records/PricesData.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

class ChangeLogoController;
class CreateJoinGuildController;
class GuildChatController;
class GuildInfoPanel;
class GuildMenuController;
class InfoPanelView;
class MembersController;
class RenameGuildController;
class TrophyController;

/// The scene "Guilds": one club at a time, the player's own or one that she visits. It loads the club, holds its
/// record and her own member record, binds the panels once the prices come, and keeps them current through the
/// club's room on the game socket.
///
/// The duel, treasury, stats, talent, shop and photo-book panels plug in through the signals below and the
/// menu's entries, and may subscribe more of the room's events with `GuildRoom::Subscribe`.
class GuildsController : public Component {
public:
    static inline PricesData GuildPrices;
    static constexpr uint8_t MaxStatValue = 50;
    static inline Ref<GuildsController> instance;

    /// The loading sequence for the club that `StaticData` selects; again to visit a club from the club list.
    void Start();

    void OnGuildMenuButtonClick();
    /// A state's name in any case, or its number.
    void OnGuildMenuChangeState(std::string_view state);
    void OnGuildMenuChangeState(GuildMenuState state);
    void HandleMenuDuelNotifications();
    /// "heading tag;text tag", shown at the control.
    void OnInfoButtonClick(const std::string& input, Ref<Node> control);
    void OpenChangeGuildLogoPopup();
    void OpenChangeGuildNamePopup();
    void OpenGuildInfoPopup();
    void TogglePhotobookActionPin();
    void ReturnToCity();

    // Answers, public for the tutorial and for tests.
    void GuildDataRequestDone(const Json& answer);
    void GetPricesDone(const Json& answer);
    void GetGuildLogsDone(const Json& answer);

    /// The club on show: one record for the hub's whole life, which the panels hold too.
    GuildData guildData;
    /// Her own member record in the club on show; a guest's when she is not a member of it.
    MemberData myMemberData = MemberData::Guest();
    GuildMenuState guildMenuState = GuildMenuState::Default;
    /// The last club data answer was a club.
    bool isInGuild = false;
    /// The club log, for the player's own club.
    GuildLog clubLog;
    std::vector<GuildLogData>& newLogsList = clubLog.newLogsList;
    GuildRoom room;
    /// Trophy pictures by trophy number.
    std::map<uint8_t, SpritePtr> trophyIcons;

    // What the panels of other club features listen to.
    /// The own club's panels were bound by the prices answer.
    Signal<> onPanelsBound;
    /// "attack" or "defence" of a duel update was read; the attack, defence and challenge panels bind again.
    Signal<DuelStateRead> onDuelStateRead;
    /// "updateGuildStats" was read; the stats, donation and shop panels refresh when shown.
    Signal<> onGuildStatsUpdated;
    /// "updateGuildMembersList" was read; the photo-book and attack panels refresh when shown.
    Signal<> onMembersUpdated;
    /// The club record carried "active_talent".
    Signal<GuildTalentData> onActiveTalent;
    /// The room's photo-book event, and whether the player's own lady acted.
    Signal<Json, bool> onShowProgress;
    /// The room's finished duel.
    Signal<Json> onCompletedDuel;
    /// A duel to replay as soon as the own club is bound.
    Signal<std::string> onPreselectedDuel;

    PIECE(TooltipController, tooltip);
    PIECE(InfoPanelView, infoPanelView);
    PIECE(GuildInfoPanel, guildInfoPanel);
    PIECE(GuildMenuController, guildMenuController);
    PIECE(CreateJoinGuildController, createJoinGuildController);
    PIECE(RenameGuildController, renameGuildController);
    PIECE(ChangeLogoController, changeLogoController);
    PIECE(MembersController, membersController);
    PIECE(TrophyController, trophyController);
    PIECE(GuildChatController, guildChatController);
    PIECE(Node, goContainerClickableObjects);
    PIECE(Node, goContainerPins);
    OPTIONAL_PIECE(Node, photobookPin);
    OPTIONAL_PIECE(Node, photobookPinEvent);
    OPTIONAL_PIECE(PinScript, pinFashionShowAction);
    PIECE(Node, guildChatNotifications);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void LoadTrophyIcons();
    void WireScene();
    void ReadOwnClub(const Json& answer);
    void UpdateGuildData(const Json& record);
    void UpdateMembers(const Json& list);
    void UpdateDuelStatus(const Json& record);
    void RevealScene();
    void JoinRoom(const std::string& socketRoom);
    void OnSocketChatEvent(const Json& payload);
    void OnSocketStatsEvent(const Json& payload);
    void OnSocketLogsEvent(const Json& payload);
    void OnSocketPhotobookEvent(const Json& payload);
    void OnSocketMembersEvent(const Json& payload);
    void OnSocketDuelEvent(const Json& payload);
    void OnSocketCompletedDuelEvent(const Json& payload);
    void UpdateSubheader();

    PIECES(Button, btnInfo);

    OPTIONAL_PIECE(ScrollView, scrollHall);
    OPTIONAL_PIECE(Button, btnBack);
    OPTIONAL_PIECE(Button, btnMembers);
    OPTIONAL_PIECE(Button, btnBoard);
    OPTIONAL_PIECE(Button, btnLog);
    OPTIONAL_PIECE(Button, btnTrophies);
    OPTIONAL_PIECE(Button, btnClubInfo);
    /// Owns the answers of one loading, so that a visit drops those of the club before.
    Lifetime loading;
};

} // namespace velmora

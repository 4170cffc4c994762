#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "core/state/records/PartyData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "party/center/records/PartyPhotoContestPhoto.h"
#include "party/gifts/PartyCenterPartyGiftsPanel.h"
#include "party/room/PartyCenterPartyViewController.h"
#include "party/running/PartyRunningPanes.h"
#include "party/running/PartyRunningReaders.h"
#include "party/running/records/PartyChatMessageData.h"
#include "party/running/records/PartyGuestData.h"
#include "party/running/records/PartyMissionData.h"
#include "party/running/records/PartyScheduleLogData.h"
#include "party/running/views/PartyMissionRouter.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/MeasuredList.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class DropdownMenuController;
class ItemThumbView;
class PartyCenterController;
class PartyCenterPartyGalleryPanel;
class PartyChatMessageItem;
class PartyGuestItem;
class PartyMissionItem;
class PartyPhotoContestEntryRow;
class PartyPhotoContestPanel;
class PartyScheduleDescriptionItem;
class PartyScheduleLogItem;
class PinScript;
class PulseEffect;
class SceneLoadingScreen;
class TooltipController;

/// The running party: one party of the scene "PartyCenter" as her role in it lets her see it, with its room, its time,
/// its side buttons and a menu that slides in with the program, the chat, the guests, the missions and, at a wedding,
/// the photo contest. It is switched off while no party is open. The party room and its panels read and call what is
/// public here; the views of the panes read the screen's state and call it back.
///
/// Every answer and event of an opening is owned by `opening`, which closing renews, so nothing of one party reaches
/// the next; those that come while the screen is off are dropped too. The nodes of its footer and its panes are
/// declared in `PartyRunningPanes`.
class PartyCenterPartyController : public Component, protected PartyRunningPanes {
public:
    using Role = PartyData::RoleInParty;
    using ContestStatus = PartyData::PartyPhotoContestStatus;
    using Program = PartyData::PartyProgramType;

    static constexpr int GuestsCountPerPage = 50;
    static constexpr float DefaultExpandedMenuHeight = 920;
    static constexpr float ExpandedMenuStepDivider = 100;
    static constexpr float ExpandedMenuStepOffset = 30;
    static constexpr float DefaultMissionItemTopPadding = 30;
    static constexpr float NextMissionItemTopPadding = 55;

    enum Tab { ProgramTab = 0, ChatTab = 1, GuestsTab = 2, MissionsTab = 3, PhotoContestTab = 4 };

    // Opening and closing
    /// Opens a party of the lists, and asks for all that it holds.
    void LoadParty(const PartyRef& partyData);
    /// Opens the planned room of the planning's decorate step, with no party answer, rooms or timers.
    void LoadPartyPlanningDecorating();
    /// One step back: out of decoration, edit or photo mode, or the menu, or the party.
    void OnBackClick();
    /// The host's room in edit mode.
    void OnEditClick();
    /// A wedding's bridesmaid arranges the room for her photo.
    void OnPhotoModeClick();
    void OnTooltipClose() { showTooltipTimer = false; }
    bool ShouldBlockInputIfViewer() const { return Is(Role::Viewer); }
    bool Is(Role role) const { return currentParty && currentParty->roleInParty == role; }

    // The panes' views call these.
    /// The guest list has shown its last guest.
    void GetNextGuestsPage();
    void GetProgramSchedule();
    void ClaimScheduleProgramReward();
    void SendScheduleProgramSpeech(const std::string& speechText);
    void ShowMissionParticipants(const PartyMissionData& selectedMission);
    void GetMissionReward(const PartyMissionData& selectedMission);
    /// Draws the mission cards and their pins again.
    void PopulateMissions();
    /// A follow that the server has counted completes the mission.
    void CompleteMission(const std::string& missionId);
    /// The photo chosen in her gallery or taken with the camera, entered in the contest.
    void OnContestPhotoSelected(const std::string& photoName, const std::string& photoUrl);

    /// The guests of the pages loaded so far.
    const std::vector<PartyGuestData>& PartyGuestsList() const { return expandedGuestsScrollManager.data; }
    const std::vector<PartyChatMessageData>& ChatMessages() const { return chatMessages; }
    const std::string& LastChatMessageId() const { return lastChatMessageId; }

    /// The open party, which every pane and the room share.
    PartyRef currentParty;
    /// Made anew with each party.
    std::unique_ptr<PartyMissionRouter> missionRouter;
    Ref<PartyCenterController> mainController;
    bool isPartyDecorationStep = false;
    bool isInPhotoMode = false;
    bool isInEditMode = false;
    bool isExpandedMenuHeightUpdating = false;
    float chatRectHeight = 0;
    /// When her gift cooldown ends, in whole seconds since start; the gifts panel sets it after a gift.
    int giftsLockedEndTime = 0;

    /// Over the room while it loads; the room shows and hides it too.
    PIECE(Node, goLoading);
    /// Where the room goes; until it does, the party's picture shows there.
    PIECE(Node, goRoomContainer);
    /// Where the gifts panel goes.
    PIECE(Node, goGiftsPanelContainer);
    PIECE(PartyCenterPartyViewController, partyViewController);
    PIECE(PartyCenterPartyGiftsPanel, giftsPanel);
    PIECE(PinScript, pinProgramReward);
    PROPERTY(SpritePtr, spriteSoloMission, {});
    PROPERTY(SpritePtr, spriteGroupMission, {});

private:
    void OnCreate() override;
    void OnDisable() override;

    // Opening, the party answer and roles
    void ResetView();
    void GetPartyData(void (PartyCenterPartyController::*done)(const Json&));
    void ParsePartyData(const Json& data);
    void GetPartyDataDone(const Json& answer);
    void RefreshPartyDataDone(const Json& answer);
    void SetDefaultView();
    void ShowSideButtons();
    void HideSideButtons();
    void PopulateParty();
    void ShowVoteButton();
    /// The server's picture of the room, as it was saved last.
    void ShowRoomPicture();
    void StartPhotoContestTimer();
    /// Whether an answer or event of this opening may still change the screen.
    bool IsOpen() const { return node->IsActiveInTree() && currentParty; }

    // Side buttons, edit and photo mode
    void OnLikePartyClick();
    void OnPartyLikeDone(const PartyRef& party, const Json& answer);
    void ToggleLikesTooltip(bool show);
    void OnGiftsClick();
    void ShowGiftsCooldown();
    void OnGalleryClick();
    void OnTakePictureClick();
    void OnTakePictureDone(const Json& answer);

    // Back, close and clear
    void CloseParty();
    void ClearParty();
    void FinishDecorating();

    // The menu
    void SetChatRectHeight();
    void SelectTab(int tabIndex);
    void ResetTabsColors();
    void ShutPanesOfGuests();
    void SetTabsDefaultState();
    Routine MoveTabUnderline(int tabIndex);
    void OnScheduleClick();
    void OnChatClick();
    void OnGuestsClick();
    void OnMissionsClick();
    void OnPhotoContestClick();
    void DisableExpandedContents();
    void OpenExpandedMenu();
    void CloseExpandedMenu();
    void OnExpandedMenuPositionFinished();
    Routine CalculateExpandedMenuHeight(bool isOnClose);
    void SetPinsWithNotificationIcons(bool active);
    bool IsMenuOut() const;
    bool IsPaneShown(const Node& pane) const { return pane.IsActiveInTree(); }

    // The chat
    void GetPartyChat();
    void GetPartyChatDone(const Json& answer);
    void OnSocketChatEvent(const Json& args);
    void ReceiveMessage(const Json& message);
    void OnMessagesReceived(int count);
    void CalculateChatMessagesHeight();
    void SendNewChatMessage();
    void UpdateNewChatMessagesText(int newMessagesCount);
    void OnLatestMessageClick();
    void UpdateLatestMessagesButton();

    // The guests
    void GetGuestsList();
    void RequestGuestsPage(int page);
    void OnGuestsListReceived(const Json& answer);
    void ClearGuestsList();
    void OnSelectGuestClick(PartyGuestItem& guestItem);
    void OnGuestProfileClick();
    void OnKickGuestClicked();
    void OnKickGuestConfirm();
    void OnKickGuestDone(const PartyGuestData& guest, const Json& answer);
    void UpdateFooterGuestsCount();

    // The program, the bonus and the photo contest
    void OnProgramScheduleReceived(const Json& answer);
    void OnSocketProgramEvent(const Json& args);
    void CheckScheduleLogsHeights(bool isInitial);
    void CalculateScheduleLogsHeights();
    void PopulateProgramCard(bool keepSendSpeechOpened);
    void ClaimScheduleRewardDone(const Json& answer);
    void ShowScheduleReward(const Json& bonus);
    void OnSendSpeechDone(const Json& answer);
    void PopulatePhotoContestMenu();
    void PopulatePhotoContestWinners();
    void ShowContestPhoto(const std::string& url);
    void OnPhotoContestGalleryClick();
    void OnPhotoContestCameraClick();
    void OnPhotoSaveDone(const std::string& photoName, const std::string& photoUrl, const Json& answer);
    void OpenContestVoting();
    Vec2 FlightStart(const Node& pane) const;

    // The missions
    void GetMissions();
    void OnMissionsReceived(const Json& answer);
    void OnSocketQuestsEvent(const Json& args);
    void OnSocketActivateMission(const Json& args);
    void ClearMissions();
    void UpdateMissionProgressText(const std::string& progressStr);
    void ShowMissionRewardPin(bool show);
    void OnGetMissionRewardDone(const PartyMissionData& mission, const Json& answer);

    // Sockets and timers
    void JoinPartySocketRoom();
    void LeavePartySocketRooms();
    void SubscribePartyEvent(const std::string& name, void (PartyCenterPartyController::*handler)(const Json&));
    void OnSocketGuestsEvent(const Json& args);
    void OnSocketRoomSavedEvent(const Json& args);
    void OnSocketPartyVoteEvent(const Json& args);
    void StartTimers();
    void StopTimers();
    void OnPartyTimeUp();
    void OnGiftsCooldownTick(int seconds);
    void OnGiftsCooldownEnd();

    // Room screen
    PIECE(Timer, txtPartyTimeLeft);
    PIECE(Image, imgLikeBtn);
    PIECE(Button, btnLike);
    PIECE(Button, goGalleryButton);
    PIECE(Button, goCameraButton);
    PIECE(Button, goGiftsButton);
    PIECE(TooltipController, tooltipController);
    /// The scene's, as the lists share them.
    OPTIONAL_PIECE(PartyCenterPartyGalleryPanel, partyGalleryPanel);
    OPTIONAL_PIECE(PartyPhotoContestPanel, photoContestPanel);
    PIECE(Button, btnBack);
    PIECE(Node, backBtnIcon);
    /// Counts the gift cooldown while the gifts tooltip follows it.
    PIECE(Timer, timerGiftsCooldown);

    // The party menu
    PIECES(Button, goTabs);
    PIECES(Image, tabsImages);
    PIECES(Label, tabsTexts);
    PIECE(Node, tabUnderline);
    PIECE(Node, rectExpandedMenuContent);
    PIECE(BetweenPosition, expandedMenuPosition);
    PIECE(Node, goExpandedMenuContent);
    PIECE(BetweenAlpha, tweenBtnBackgroundCloseExpandedMenu);
    PIECE(Button, btnBackgroundCloseExpandedMenu);
    PIECE(PulseEffect, voteBtnPulseEffect);

    PROPERTY(Color, TabDefaultColor, Color::FromBytes(155, 101, 159, 255));
    PROPERTY(Color, TabSelectedColor, Color::FromBytes(191, 24, 174, 255));
    PROPERTY(Color, LikeButtonActiveColor, Color::FromBytes(0, 190, 60, 255));

    /// Owns every request, picture and event of the opening, so that none reaches the next party.
    Lifetime opening;
    /// Owns the guest pages, which a "guests" event starts again.
    Lifetime guestPages;

    std::vector<Ref<Node>> instantiatedContestWinnerRows;
    /// The contest's winners, in their order; they are laid out in rows as wide as the pane when it shows.
    std::vector<ContestPhotoRef> winners;
    bool isWinnerRowFitted = false;
    std::vector<PartyChatMessageData> chatMessages;
    std::vector<PartyChatMessageData> newMessagesList;
    MeasuredList<PartyChatMessageData> expandedChatScrollManager;
    PagedList<PartyGuestData> expandedGuestsScrollManager;
    MeasuredList<PartyScheduleLogData> scheduleController;
    RecycledListController<PartyMissionParticipantData> missionParticipantsScroller;
    std::vector<PartyScheduleLogData> newLogsList;
    PartyGuestData selectedGuest;
    std::vector<PartyMissionData> partyMissions;
    RoutineHandle tabUnderlineMoveRoutine;
    RoutineHandle menuHeightRoutine;
    int currentOnlineCount = 0;
    /// The id of the last program line, and whether the welcome line is in.
    PartyRunningReaders::ScheduleLog scheduleLog;
    std::string lastChatMessageId = "0";
    int notShownMessagesCounter = 0;
    bool chatLoaded = false;
    bool isChatSelected = false;
    bool isLikesTooltipShown = false;
    bool isLatestMessagesBtnShown = false;
    bool isChatMenuOpening = false;
    float chatExpandingStep = 0;
    bool showTooltipTimer = false;
    bool isMissionsPinShowing = true;
    bool isMissionsRewardPinShowing = false;
    /// The party's socket rooms, kept across refreshes of the same party and emptied when it closes.
    std::vector<std::string> partySocketRooms;
    bool isActiveMissionRewardTaken = false;
    bool waitForMissionsToLoad = false;
    Ref<SceneLoadingScreen> partyLoadingScreen;
    /// A vote, a party photo or a program bonus is on its way.
    TapGuard isWaiting;
    TapGuard isKicking;
};

} // namespace velmora

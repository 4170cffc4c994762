/*
 * Opens a running party, spreads the server's answer over the view by her role, switches edit,
 * photo and decoration mode, and takes the party down again. LoadParty clears a party still on
 * screen, resets the view and sends the requests; GetPartyDataDone then reads the answer before
 * anything that depends on the role is shown. The end of a contest phase asks for the same data
 * again, and RefreshPartyDataDone redraws without returning to the default view. The mode flags
 * decide what the way back undoes, and ClearParty drops the state that belongs to one party before
 * another takes its place.
 */
#include "party/running/PartyCenterPartyController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "party/center/PartyCenterController.h"
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"
#include "party/center/gallery/PartyPhotoContestEntryRow.h"
#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "party/running/views/PartyChatMessageItem.h"
#include "party/running/views/PartyGuestItem.h"
#include "party/running/views/PartyMissionItem.h"
#include "party/running/views/PartyMissionParticipantItem.h"
#include "party/running/views/PartyScheduleDescriptionItem.h"
#include "party/running/views/PartyScheduleLogItem.h"
#include "shell/GUIManager.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/thumbs/ItemThumbView.h"
#include "ui_kit/tooltips/TooltipController.h"

// The opening, the party answer, what her role shows, edit and photo mode, and closing. The side buttons, the menu,
// the panes and the live parts are in the files beside this one.

namespace velmora {

REGISTER_COMPONENT(PartyCenterPartyController);

void PartyCenterPartyController::OnCreate() {
    btnBack->onClick.Connect(this, &PartyCenterPartyController::OnBackClick);
    btnLike->onClick.Connect(this, &PartyCenterPartyController::OnLikePartyClick);
    goGiftsButton->onClick.Connect(this, &PartyCenterPartyController::OnGiftsClick);
    goGalleryButton->onClick.Connect(this, &PartyCenterPartyController::OnGalleryClick);
    goCameraButton->onClick.Connect(this, &PartyCenterPartyController::OnTakePictureClick);
    goEditModeButton->onClick.Connect(this, &PartyCenterPartyController::OnEditClick);
    goPhotoModeButton->onClick.Connect(this, &PartyCenterPartyController::OnPhotoModeClick);
    // The vote and gifts tooltips share one controller, so any hiding resets the vote's flag.
    // Without that, ToggleLikesTooltip would only update a tooltip that is gone and never show it
    // again.
    tooltipController->onHide.Connect(this, [this] {
        isLikesTooltipShown = false;
        OnTooltipClose();
    });

    // The menu, its tabs and the footer that opens its panes
    expandedMenuPosition->OnFinish.Connect(this, &PartyCenterPartyController::OnExpandedMenuPositionFinished);
    btnBackgroundCloseExpandedMenu->onClick.Connect(this, &PartyCenterPartyController::OnBackClick);
    // The order has to match goTabs, since tab and handler are paired by index. The loop stops at
    // the shorter of the two.
    const std::array<void (PartyCenterPartyController::*)(), 5> panes{
        &PartyCenterPartyController::OnScheduleClick, &PartyCenterPartyController::OnChatClick,
        &PartyCenterPartyController::OnGuestsClick, &PartyCenterPartyController::OnMissionsClick,
        &PartyCenterPartyController::OnPhotoContestClick};
    for (size_t index = 0; index < goTabs.size() && index < panes.size(); ++index)
        goTabs[index]->onClick.Connect(this, panes[index]);
    btnFooterProgram->onClick.Connect(this, &PartyCenterPartyController::OnScheduleClick);
    btnFooterChat->onClick.Connect(this, &PartyCenterPartyController::OnChatClick);
    btnFooterGuests->onClick.Connect(this, &PartyCenterPartyController::OnGuestsClick);
    btnFooterMissions->onClick.Connect(this, &PartyCenterPartyController::OnMissionsClick);
    goPhotoContestButton->onClick.Connect(this, &PartyCenterPartyController::OnPhotoContestClick);

    // The panes
    btnSendChat->onClick.Connect(this, &PartyCenterPartyController::SendNewChatMessage);
    inputChat->onSubmit.Connect(this, [this](const std::string&) { SendNewChatMessage(); });
    btnLatestMessages->onClick.Connect(this, &PartyCenterPartyController::OnLatestMessageClick);
    chatList->scroller->onValueChanged.Connect(this, [this](Vec2) { UpdateLatestMessagesButton(); });
    goGuestsMiniMenuProfileBtn->onClick.Connect(this, &PartyCenterPartyController::OnGuestProfileClick);
    goGuestsMiniMenuKickBtn->onClick.Connect(this, &PartyCenterPartyController::OnKickGuestClicked);
    btnScheduleRewardOk->onClick.Connect(this, [this] { popupScheduleReward->Hide(); });
    btnPhotoContestGallery->onClick.Connect(this, &PartyCenterPartyController::OnPhotoContestGalleryClick);
    btnPhotoContestCamera->onClick.Connect(this, &PartyCenterPartyController::OnPhotoContestCameraClick);
    btnOpenContestVoting->onClick.Connect(this, &PartyCenterPartyController::OpenContestVoting);

    // The lists
    expandedChatScrollManager.Initiate<PartyChatMessageItem>(chatList.Get());
    expandedGuestsScrollManager.Initiate<PartyGuestItem>(
        guestsList.Get(), [this](PartyGuestItem& item, PartyGuestData& guest) {
            item.Populate(guest, {this, [this](PartyGuestItem& clicked) { OnSelectGuestClick(clicked); }});
        });
    // The party is looked up when a line is drawn, not when the list is set up, because
    // currentParty changes with each LoadParty.
    scheduleController.Initiate<PartyScheduleLogItem>(
        scheduleList.Get(),
        [this](PartyScheduleLogItem& item, PartyScheduleLogData& line) { item.PopulateLog(line, *currentParty); });
    missionParticipantsScroller.Initiate<PartyMissionParticipantItem>(missionParticipantsList.Get());
    timerPhotoContest->onTick.Connect(this, [this](int) {
        // The tick writes only while the view is shown; PopulatePhotoContestMenu sets the text
        // when it opens the view.
        if (IsPaneShown(*goPhotoContestHostJoinView)) txtExpandedContestTimer->SetText(timerPhotoContest->ToString());
    });
    txtPartyTimeLeft->onTick.Connect(this, [this](int seconds) {
        // The remaining time is written back so that the party's data keeps pace with the clock.
        // This handler is connected before any party is loaded, hence the check.
        if (currentParty) currentParty->partyTimeLeft = seconds;
    });
    timerGiftsCooldown->onTick.Connect(this, &PartyCenterPartyController::OnGiftsCooldownTick);
}

void PartyCenterPartyController::OnDisable() {
    goLoading->SetActive(false);
    LeavePartySocketRooms();
}

// Opening

void PartyCenterPartyController::LoadParty(const PartyRef& partyData) {
    // ClearParty keeps currentParty, so a set pointer alone does not mean that a party is on
    // screen; the node must be active too. The clearing comes before the new party is stored,
    // because ClearParty still asks for her role in the old one.
    if (currentParty && node->IsActive()) {
        ClearParty();
        SetActive(false);
    }
    partyLoadingScreen = GUIManager::instance->ShowSceneLoadingScreen();
    if (partyLoadingScreen) partyLoadingScreen->Show(1);
    currentParty = partyData;
    mainController = PartyCenterController::instance;
    // The router is built anew for each party, which drops whatever the previous one held.
    missionRouter = std::make_unique<PartyMissionRouter>(*this);
    SetActive(true);
    ResetView();
    ClearGuestsList();
    GetPartyData(&PartyCenterPartyController::GetPartyDataDone);
    GetGuestsList();
    SetChatRectHeight();
}

// Her role and the party's type come with the answer, so everything that depends on them stays
// hidden until then. SetDefaultView and PopulateParty bring back what applies.
void PartyCenterPartyController::ResetView() {
    HideSideButtons();
    pinProgramReward->HidePin();
    pinMissionReward->HidePin();
    pinMission->HidePin();
    pinEditModeMissionReward->HidePin();
    isMissionsPinShowing = true;
    isMissionsRewardPinShowing = false;
    scheduleRewardItem->SetActive(false);
    txtFooterGuestsCount->SetText("");
    // Until its answer comes the top bar shows nothing of the party before.
    txtPartyTimeLeft->StopCountdown();
    txtPartyTimeLeft->TextComponent()->SetText("");
    if (timerPhotoContest->IsCounting()) timerPhotoContest->StopCountdown(false);
    UpdateNewChatMessagesText(0);
    UpdateMissionProgressText("");
    goPhotoContestButton->SetActive(false);
    goTabs.at(PhotoContestTab)->SetActive(false);
    goPhotoModeButton->SetActive(false);
    goEditModeButton->SetActive(false);
    goFooterButtons->SetActive(true);
    goEditModeFooterButtons->SetActive(false);
}

// The party answer

void PartyCenterPartyController::GetPartyData(void (PartyCenterPartyController::*done)(const Json&)) {
    WebCom::instance->Request(opening, "party/main/data", {{"party_id", currentParty->partyId}},
                              [this, done](const Json& answer) { (this->*done)(answer); });
}

void PartyCenterPartyController::ParsePartyData(const Json& data) {
    // The reader writes the party's own fields straight into currentParty and returns the rest,
    // which belongs to this controller.
    const PartyRunningReaders::PartyAnswer read = PartyRunningReaders::ReadPartyAnswer(data, *currentParty);
    currentOnlineCount = read.onlineCount;
    UpdateFooterGuestsCount();
    // Winners and socket rooms are optional in the answer. When they are absent the values held
    // stay, so a refresh without winners does not empty the list.
    if (read.winners) winners = std::move(*read.winners);
    if (read.socketRooms) partySocketRooms = *read.socketRooms;
    // The rooms are stored before joining, so that a join works with the rooms of this answer.
    if (read.joinsRooms) JoinPartySocketRoom();
}

void PartyCenterPartyController::GetPartyDataDone(const Json& answer) {
    if (!IsOpen() || !answer.IsObject()) return;
    ParsePartyData(answer);
    SetDefaultView();
    // A viewer loads no program, chat or missions. Since no mission answer will come for her, the
    // waiting flag is cleared and the loading screen is moved on by hand.
    if (!Is(Role::Viewer)) {
        goScheduleLoading->SetActive(true);
        GetProgramSchedule();
        goChatListLoading->SetActive(true);
        GetPartyChat();
        // The flag is raised before the request, so that it already stands when the missions
        // arrive.
        waitForMissionsToLoad = true;
        GetMissions();
    } else {
        waitForMissionsToLoad = false;
        if (partyLoadingScreen) partyLoadingScreen->IncreaseProgressByOne();
    }
    StartTimers();
    PopulateParty();
}

// Unlike the first answer, this one does not call SetDefaultView or load the chat, log and
// missions again, so a refresh does not throw her out of the pane or mode she is in.
void PartyCenterPartyController::RefreshPartyDataDone(const Json& answer) {
    if (!IsOpen() || !answer.IsObject()) return;
    goLoading->SetActive(false);
    ParsePartyData(answer);
    PopulateParty();
    // The phase may have changed with the answer, for example from Apply to Voting, and an open
    // contest pane would otherwise keep the old view.
    if (IsPaneShown(*goExpandedPhotoContest)) PopulatePhotoContestMenu();
}

// What her role shows

void PartyCenterPartyController::SetDefaultView() {
    goFooterButtons->SetActive(true);
    goEditModeFooterButtons->SetActive(false);
    partyViewController->HideEditSideButtons();
    HideSideButtons();
    ShowSideButtons();
    SetTabsDefaultState();
}

// The vote button is for everyone. A host adds camera and gifts, a guest or bridesmaid gallery and
// gifts, and a viewer nothing more.
void PartyCenterPartyController::ShowSideButtons() {
    btnLike->SetActive(true);
    goCameraButton->SetActive(Is(Role::Host));
    goGalleryButton->SetActive(Is(Role::Guest) || Is(Role::Bridesmaid));
    goGiftsButton->SetActive(!Is(Role::Viewer));
}

void PartyCenterPartyController::HideSideButtons() {
    btnLike->SetActive(false);
    goGalleryButton->SetActive(false);
    goCameraButton->SetActive(false);
    goGiftsButton->SetActive(false);
}

void PartyCenterPartyController::PopulateParty() {
    ShowVoteButton();
    // A refreshed answer leaves a room that she is arranging as it is.
    if (!isInEditMode && !isInPhotoMode) {
        partyViewController->PrepareScene();
        partyViewController->SetEditContainersActive(false);
        ShowRoomPicture();
    }
    if (Is(Role::Viewer)) {
        // A viewer can only look at the guests and the contest: the guests' tab alone looks chosen while the menu is
        // away. A pane that she has chosen keeps its tab chosen through a refreshed answer.
        if (IsMenuOut()) {
            ResetTabsColors();
            tabsImages.at(GuestsTab)->SetColor(TabSelectedColor);
        }
        goNewChatMessagesCount->SetActive(false);
        goMissionProgress->SetActive(false);
    }
    ShutPanesOfGuests();
    goEditModeButton->SetActive(Is(Role::Host));
    const bool isWedding = currentParty->partyType == PartyData::PartyType::Wedding;
    goPhotoContestButton->SetActive(isWedding);
    goTabs.at(PhotoContestTab)->SetActive(isWedding);
    // Photo mode needs both a wedding and the bridesmaid's role; a bridesmaid at another kind of
    // party does not get the button.
    goPhotoModeButton->SetActive(isWedding && Is(Role::Bridesmaid));
    if (isWedding) StartPhotoContestTimer();
}

// Colour and pulse follow the same flag. OnPartyLikeDone clears it and calls this again, which
// stops the pulse after her vote.
void PartyCenterPartyController::ShowVoteButton() {
    imgLikeBtn->SetColor(currentParty->canVoteForParty ? LikeButtonActiveColor : TabDefaultColor);
    voteBtnPulseEffect->SetPulsing(currentParty->canVoteForParty);
}

void PartyCenterPartyController::ShowRoomPicture() {
    if (currentParty) partyViewController->GetBakedPartyImage();
}

void PartyCenterPartyController::StartPhotoContestTimer() {
    // A finished contest has no next phase, so its timer is hidden and stopped. This also ends the
    // cycle in which the countdown's end asks for the party, and the refreshed answer starts the
    // countdown of the next phase through PopulateParty.
    const bool isFinished = currentParty->photoContestStatus == ContestStatus::Finished;
    goPhotoContestTimer->SetActive(!isFinished);
    if (isFinished) return timerPhotoContest->StopCountdown();
    // At the end of a phase the party answer tells the next one.
    timerPhotoContest->StartCountdown(currentParty->photoContestTimeLeft, this,
                                      {this, [this] {
                                           if (!IsOpen()) return;
                                           GetPartyData(&PartyCenterPartyController::RefreshPartyDataDone);
                                       }});
}

// Edit mode, photo mode and the decoration step

void PartyCenterPartyController::OnEditClick() {
    partyViewController->SetBakedImageActive(false);
    partyViewController->SetEditContainersActive(true);
    // The decoration step gets its room from GetPartyPlanningRoomDecoration instead, so the
    // running party's room is not requested.
    if (!isPartyDecorationStep) partyViewController->GetPartyRoomData();
    // The reward pin is carried over from the missions button, as the normal footer goes away
    // below. There are no missions to point to while a party is only being decorated.
    pinEditModeMissionReward->TogglePin(pinMissionReward->IsActive() && !isPartyDecorationStep, PinType::Reward);
    isInEditMode = true;
    goFooterButtons->SetActive(false);
    goEditModeFooterButtons->SetActive(true);
    HideSideButtons();
    CloseExpandedMenu();
}

void PartyCenterPartyController::OnPhotoModeClick() {
    // The flag is set apart from isInEditMode because OnTakePictureClick uses it to send the
    // bridesmaid's photo through partyViewController.
    isInPhotoMode = true;
    OnEditClick();
    // The camera is shown after OnEditClick, which hides all side buttons, itself included.
    if (isInPhotoMode) goCameraButton->SetActive(true);
}

void PartyCenterPartyController::LoadPartyPlanningDecorating() {
    // The way back leads to the planning window of the party center.
    mainController = PartyCenterController::instance;
    // The flag must be set before OnEditClick, which reads it to decide whether to request the
    // running party's room.
    isPartyDecorationStep = true;
    SetActive(true);
    HideSideButtons();
    txtPartyTimeLeft->StopCountdown();
    // No party is running while it is planned, so the clock is stopped and shows zeros.
    txtPartyTimeLeft->TextComponent()->SetText("00:00:00");
    OnEditClick();
    partyViewController->GetPartyPlanningRoomDecoration();
    goLoading->SetActive(true);
}

// Back, close and clear

void PartyCenterPartyController::OnBackClick() {
    // Decorating is tested first because it also sets isInEditMode through OnEditClick. The branch
    // below would otherwise take her to the default view of a party instead of back to planning.
    if (isPartyDecorationStep) return FinishDecorating();
    if (isInEditMode || isInPhotoMode) {
        isInEditMode = isInPhotoMode = false;
        partyViewController->ClearPartyEdit();
        partyViewController->SetEditContainersActive(false);
        // OnEditClick switched the baked picture off, so leaving the mode has to ask for it again.
        ShowRoomPicture();
        return SetDefaultView();
    }
    // With the menu open, the way back closes only the menu; the party itself closes on the next
    // press. A viewer's tabs keep their colours, as PopulateParty marks the guests' tab for her.
    if (!IsMenuOut()) {
        if (!Is(Role::Viewer)) SetTabsDefaultState();
        return CloseExpandedMenu();
    }
    CloseParty();
}

void PartyCenterPartyController::FinishDecorating() {
    isPartyDecorationStep = false;
    isInEditMode = false;
    partyViewController->ClearPartyEdit();
    SetActive(false);
    // The planning window opens again at the step that she left.
    if (mainController) mainController->ReopenPlanning();
}

void PartyCenterPartyController::CloseParty() {
    ClearParty();
    SetActive(false);
    isMissionsPinShowing = true;
    // ClearParty empties the state around the party but leaves currentParty set, so the party
    // center still learns which party was closed.
    if (mainController) mainController->FinishClosingParty(currentParty);
}

void PartyCenterPartyController::ClearParty() {
    // Nothing that the party asked for may reach the next one.
    opening.Renew();
    // Nor may its cover outlast it: what the cover counts in will never come.
    if (partyLoadingScreen) partyLoadingScreen->node->Destroy();
    partyLoadingScreen = {};
    partyViewController->DestroyBakedImageTexture();
    partyViewController->SetBakedImageActive(false);
    // Only these two roles can have an edit to drop: the host through the edit button and the
    // bridesmaid through photo mode.
    if (Is(Role::Host) || Is(Role::Bridesmaid)) partyViewController->ClearPartyEdit();
    isPartyDecorationStep = false;
    scheduleController.ClearScroller();
    scheduleController.ClearAndReloadData();
    newLogsList.clear();
    expandedChatScrollManager.ClearScroller();
    expandedChatScrollManager.ClearAndReloadData();
    chatMessages.clear();
    newMessagesList.clear();
    partyMissions.clear();
    ClearGuestsList();
    // This resets lastLogId as well, so the next party's log is requested from its start.
    scheduleLog = {};
    lastChatMessageId = "0";
    chatLoaded = false;
    notShownMessagesCounter = 0;
    // ParsePartyData keeps the old winners when an answer has none, so they must go here or they
    // would appear in the next party's contest.
    winners.clear();
    for (const Ref<Node>& row : instantiatedContestWinnerRows)
        if (row) row->Destroy();
    instantiatedContestWinnerRows.clear();
    // Both routines are stopped so that a movement half done does not run on in the next party's
    // menu.
    tabUnderlineMoveRoutine.Stop();
    menuHeightRoutine.Stop();
    StopTimers();
    ClearMissions();
    // Hiding through the controller also runs the onHide handler, which resets isLikesTooltipShown
    // for the next party.
    if (tooltipController->IsActive()) tooltipController->Hide();
}

} // namespace velmora

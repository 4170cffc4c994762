/*
 * Opens, resizes and closes the menu, and takes chat messages from arrival to the list. A pane
 * button marks its tab, hides the other panes and calls OpenExpandedMenu, which slides the menu in
 * or, if it is in already, just resizes it. CalculateExpandedMenuHeight then grows the menu for
 * the chat or shrinks it for the rest, and on closing starts the slide out. isChatSelected, set by
 * SelectTab, decides between the two heights. Messages wait in newMessagesList until they are
 * measured, then join chatMessages and the scroller.
 */
#include "party/running/PartyCenterPartyController.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "party/center/PartyCenterController.h"
#include "party/running/views/PartyChatMessageItem.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "ui_kit/indicators/PinScript.h"

// The party menu, which slides in with one pane at a time, and the chat, whose pane makes the menu as tall as the
// screen allows.

namespace velmora {

// The menu's height

void PartyCenterPartyController::SetChatRectHeight() {
    // Without a main controller the party's own node stands for the screen.
    const Node* safeArea = mainController ? mainController->node : node;
    const float height = safeArea->Height();
    // On a screen 1000 high with bars of 150 together, the chat may take 1000 - 150 + 10 = 860, or
    // the parent's height if that is less.
    const float bars = GUIManager::instance->Header->node->Height() + GUIManager::instance->Footer->node->Height();
    // Never taller than the place under the screen's top bar.
    chatRectHeight = std::min(height - bars + 10, rectExpandedMenuContent->Parent()->Height());
    // The menu changes by this much a frame. It must stay above zero, or the loops in
    // CalculateExpandedMenuHeight would not end.
    chatExpandingStep = height / ExpandedMenuStepDivider + ExpandedMenuStepOffset;
}

// Tabs

void PartyCenterPartyController::ResetTabsColors() {
    // goTabs, tabsImages and tabsTexts share one index. Shorter image or text lists are passed
    // over here, whereas SelectTab reads them with at() and needs an entry for its tab.
    for (size_t index = 0; index < goTabs.size(); ++index) {
        if (index < tabsImages.size()) tabsImages[index]->SetColor(TabDefaultColor);
        if (index < tabsTexts.size()) tabsTexts[index]->SetColor(TabDefaultColor);
    }
}

// The look with no tab chosen: all icons in the selected colour, the texts in the default one and
// no underline.
void PartyCenterPartyController::SetTabsDefaultState() {
    for (size_t index = 0; index < goTabs.size(); ++index) {
        if (index < tabsImages.size()) tabsImages[index]->SetColor(TabSelectedColor);
        if (index < tabsTexts.size()) tabsTexts[index]->SetColor(TabDefaultColor);
    }
    tabUnderline->SetActive(false);
}

// The program, the chat and the missions are the guests' own: to a viewer their buttons look shut and take no tap,
// rather than seem to offer what a tap on them does not open.
void PartyCenterPartyController::ShutPanesOfGuests() {
    // Set both ways, so the buttons come back when a viewer's party is followed by one where she
    // is a guest.
    const bool isGuest = !Is(Role::Viewer);
    for (Button* button : {btnFooterProgram.Get(), btnFooterChat.Get(), btnFooterMissions.Get()})
        button->SetInteractable(isGuest);
    for (const int tab : {ProgramTab, ChatTab, MissionsTab})
        if (tab < std::ssize(goTabs)) goTabs[tab]->SetInteractable(isGuest);
}

void PartyCenterPartyController::SelectTab(int tabIndex) {
    ResetTabsColors();
    tabsImages.at(tabIndex)->SetColor(TabSelectedColor);
    tabsTexts.at(tabIndex)->SetColor(TabSelectedColor);
    tabUnderline->SetActive(true);
    // Two moves at once would pull the underline towards two tabs.
    tabUnderlineMoveRoutine.Stop();
    tabUnderlineMoveRoutine = StartRoutine(MoveTabUnderline(tabIndex));
    // OpenExpandedMenu and the height routine read this, so SelectTab has to come before
    // OpenExpandedMenu.
    isChatSelected = tabIndex == ChatTab;
}

Routine PartyCenterPartyController::MoveTabUnderline(int tabIndex) {
    const Node& tab = *goTabs.at(tabIndex)->node;
    constexpr float duration = 0.3f;
    GUIManager::instance->SetPerformance(Performance::High, duration);
    // The tab is measured each frame, since the tab row of a menu that was closed is laid out only as it opens.
    const auto moveBy = [this, &tab](float share) {
        tabUnderline->SetWidth(tab.Width());
        Vec2 position = tabUnderline->WorldPosition();
        // The share is taken of the distance still left, not of the whole way. Halfway, at 0.15 of
        // 0.3 seconds, the share is 0.5 and an underline 100 away moves by 50; the next frame
        // takes its share of the remaining 50.
        position.x += share * (tab.WorldPosition().x - position.x);
        tabUnderline->SetWorldPosition(position);
    };
    for (float time = 0; time < duration; time += Time::Delta()) {
        co_await EndOfFrame();
        moveBy(std::clamp(time / duration, 0.f, 1.f));
    }
    // The ease alone never quite arrives, and the frame that opens a pane may outlast the whole move.
    moveBy(1);
}

// The pane buttons

void PartyCenterPartyController::OnScheduleClick() {
    // A tap on the button of the pane already shown changes nothing. The role is tested here as
    // well as on the button.
    if (Is(Role::Viewer) || IsPaneShown(*goExpandedScheduleContent)) return;
    SelectTab(ProgramTab);
    // This hides all panes, the wanted one too, so it must run before that pane is switched on.
    DisableExpandedContents();
    OpenExpandedMenu();
    goExpandedScheduleContent->SetActive(true);
    scheduleController.ReloadData(ListEnd::End);
}

void PartyCenterPartyController::OnChatClick() {
    if (Is(Role::Viewer) || IsPaneShown(*goExpandedChatList)) return;
    SelectTab(ChatTab);
    DisableExpandedContents();
    OpenExpandedMenu();
    goExpandedChatList->SetActive(true);
    // What came while the pane was hidden is listed now.
    if (!newMessagesList.empty()) CalculateChatMessagesHeight();
}

void PartyCenterPartyController::OnGuestsClick() {
    // Guests and the photo contest have no role test: viewers may open them too.
    if (IsPaneShown(*goExpandedGuestsList)) return;
    DisableExpandedContents();
    goExpandedGuestsList->SetActive(true);
    SelectTab(GuestsTab);
    OpenExpandedMenu();
    expandedGuestsScrollManager.ReloadFromCurrentPosition();
}

void PartyCenterPartyController::OnMissionsClick() {
    if (Is(Role::Viewer) || IsPaneShown(*goExpandedMissionsList)) return;
    SelectTab(MissionsTab);
    DisableExpandedContents();
    OpenExpandedMenu();
    // With the flag down, neither leaving the chat nor PopulateMissions brings the pin back.
    isMissionsPinShowing = false;
    pinMission->HidePin();
    goExpandedMissionsList->SetActive(true);
}

void PartyCenterPartyController::OnPhotoContestClick() {
    if (IsPaneShown(*goExpandedPhotoContest)) return;
    SelectTab(PhotoContestTab);
    DisableExpandedContents();
    OpenExpandedMenu();
    goExpandedPhotoContest->SetActive(true);
    PopulatePhotoContestMenu();
}

void PartyCenterPartyController::DisableExpandedContents() {
    for (Node* pane : {goExpandedScheduleContent.Get(), goExpandedChatList.Get(), goExpandedGuestsList.Get(),
                       goExpandedMissionsList.Get(), goExpandedPhotoContest.Get()})
        pane->SetActive(false);
}

// Sliding and resizing

bool PartyCenterPartyController::IsMenuOut() const {
    // Factor 0 is the menu out of sight, 1 the menu fully in, and values between are a slide under
    // way.
    return expandedMenuPosition->Factor <= 0;
}

void PartyCenterPartyController::OpenExpandedMenu() {
    // A finished slide out switches the content off, so it has to come back on before the next
    // slide in.
    goExpandedMenuContent->SetActive(true);
    backBtnIcon->SetRotation(90);
    // While this is set, UpdateLatestMessagesButton does nothing.
    isExpandedMenuHeightUpdating = true;
    // A menu that is already in has no slide whose end would start the resize, so it starts here.
    if (expandedMenuPosition->Factor >= 1) {
        menuHeightRoutine.Stop();
        menuHeightRoutine = StartRoutine(CalculateExpandedMenuHeight(false));
        return;
    }
    btnBackgroundCloseExpandedMenu->SetActive(true);
    // A close still under way has left a handler that switches the background button off. Kept, it
    // would do so under the reopened menu.
    tweenBtnBackgroundCloseExpandedMenu->ClearOnFinishEvents();
    tweenBtnBackgroundCloseExpandedMenu->ResetToBeginning();
    tweenBtnBackgroundCloseExpandedMenu->PlayForward();
    isChatMenuOpening = isChatSelected;
    GUIManager::instance->SetPerformance(Performance::High, expandedMenuPosition->Duration);
    expandedMenuPosition->PlayForward();
}

void PartyCenterPartyController::OnExpandedMenuPositionFinished() {
    // Both directions end here, and the factor tells which one it was.
    if (expandedMenuPosition->Factor >= 1) {
        if (IsPaneShown(*goExpandedScheduleContent)) scheduleController.ReloadData(ListEnd::End);
        menuHeightRoutine.Stop();
        menuHeightRoutine = StartRoutine(CalculateExpandedMenuHeight(false));
    } else if (expandedMenuPosition->Factor <= 0) {
        // The panes are hidden only now, so the open one stays visible while the menu slides out.
        DisableExpandedContents();
        goExpandedMenuContent->SetActive(false);
        isExpandedMenuHeightUpdating = false;
    }
}

void PartyCenterPartyController::CloseExpandedMenu() {
    // Cleared before the routine starts, so that a menu at the chat's height shrinks first and
    // then slides out.
    isChatSelected = false;
    isExpandedMenuHeightUpdating = true;
    tweenBtnBackgroundCloseExpandedMenu->ClearOnFinishEvents();
    tweenBtnBackgroundCloseExpandedMenu->OnFinish.Connect(this,
                                                          [this] { btnBackgroundCloseExpandedMenu->SetActive(false); });
    tweenBtnBackgroundCloseExpandedMenu->ResetToEnd();
    tweenBtnBackgroundCloseExpandedMenu->PlayReverse();
    backBtnIcon->SetRotation(0);
    // A growth still running would set the height against the new routine.
    menuHeightRoutine.Stop();
    menuHeightRoutine = StartRoutine(CalculateExpandedMenuHeight(true));
}

Routine PartyCenterPartyController::CalculateExpandedMenuHeight(bool isOnClose) {
    Node& menu = *rectExpandedMenuContent;
    float height = menu.Height();
    // On a short screen the chat's height, the most there is, is the other panes' too.
    const float paneHeight = std::min(DefaultExpandedMenuHeight, chatRectHeight);
    GUIManager::instance->SetPerformance(Performance::High, 1);
    if (!isChatSelected) {
        // Set only if the menu really shrank, since that is when it leaves the chat's height and
        // the pins hidden there must return.
        bool pinsReturn = false;
        while (height > paneHeight) {
            // From 900 down to 600 in steps of 80 the heights are 820, 740 and 660; the next, 580,
            // is lifted to 600 and ends the loop.
            height -= chatExpandingStep;
            if (height <= paneHeight) {
                height = paneHeight;
                pinsReturn = true;
            }
            menu.SetHeight(height);
            co_await NextFrame();
        }
        if (pinsReturn) SetPinsWithNotificationIcons(false);
    } else {
        while (height < chatRectHeight) {
            height = std::min(height + chatExpandingStep, chatRectHeight);
            menu.SetHeight(height);
            co_await NextFrame();
        }
        SetPinsWithNotificationIcons(true);
        // The list takes its new height at the end of the frame; then the newest message stands at its foot.
        isChatMenuOpening = false;
        co_await EndOfFrame();
        OnLatestMessageClick();
        // Waits out the 0.3 second jump, so the button for the latest messages is not judged while
        // the list still moves.
        co_await Seconds(0.35);
    }
    // On closing, the updating flag stays up until OnExpandedMenuPositionFinished lowers it at the
    // end of the slide.
    if (isOnClose) {
        GUIManager::instance->SetPerformance(Performance::High, expandedMenuPosition->Duration);
        expandedMenuPosition->PlayReverse();
    } else {
        isExpandedMenuHeightUpdating = false;
        UpdateLatestMessagesButton();
    }
}

void PartyCenterPartyController::SetPinsWithNotificationIcons(bool active) {
    // For the chat, the pins' state passes to the marks inside it. The pins must be read before
    // they are hidden.
    if (active) {
        goInChatProgramRewardNotification->SetActive(pinProgramReward->IsActive());
        goInChatMissionsNotification->SetActive(pinMissionReward->IsActive() || pinMission->IsActive());
        goInChatNotices->SetActive(goInChatProgramRewardNotification->IsActive() ||
                                   goInChatMissionsNotification->IsActive());
        pinProgramReward->HidePin();
        pinMissionReward->HidePin();
        pinMission->HidePin();
        return;
    }
    // On the way back the program's pin is restored from its mark in the chat, so the marks are
    // cleared last. The mission pins come back from their own flags.
    pinProgramReward->TogglePin(goInChatProgramRewardNotification->IsActive(), PinType::Reward);
    pinMissionReward->TogglePin(isMissionsRewardPinShowing, PinType::Reward);
    pinMission->TogglePin(isMissionsPinShowing, PinType::TimedAction);
    goInChatProgramRewardNotification->SetActive(false);
    goInChatMissionsNotification->SetActive(false);
    goInChatNotices->SetActive(false);
}

// The chat

void PartyCenterPartyController::GetPartyChat() {
    WebCom::instance->Request(opening, "party/chat/getChatMessages",
                              {{"party_id", currentParty->partyId}, {"last_id", lastChatMessageId}},
                              [this](const Json& answer) { GetPartyChatDone(answer); });
}

void PartyCenterPartyController::GetPartyChatDone(const Json& answer) {
    if (!IsOpen()) return;
    goChatListLoading->SetActive(false);
    if (!answer.IsObject() || answer.Members().empty()) return;
    int count = 0;
    for (const auto& [key, message] : answer.Members()) {
        // The answer's own "status" is no message.
        if (!message.IsObject()) continue;
        ReceiveMessage(message);
        ++count;
    }
    // An answer with no message in it lists nothing and leaves chatLoaded as it was.
    if (count > 0) OnMessagesReceived(count);
}

void PartyCenterPartyController::OnSocketChatEvent(const Json& args) {
    if (!IsOpen() || !args.IsObject() || !args.Has("message")) return;
    const Json& message = args["message"];
    if (!message.IsObject() || message.Members().empty()) return;
    ReceiveMessage(message);
    OnMessagesReceived(1);
}

void PartyCenterPartyController::ReceiveMessage(const Json& message) {
    // Only queued here: the cell height is not known until CalculateChatMessagesHeight measures
    // it.
    newMessagesList.push_back(
        PartyRunningReaders::ReadChatMessage(message, std::to_string(PlayerData.lady_id), currentParty->ladyId));
    // The next GetPartyChat sends this id, whether the message came by answer or by socket.
    lastChatMessageId = newMessagesList.back().id;
}

void PartyCenterPartyController::OnMessagesReceived(int count) {
    // The first messages are listed even if the pane is hidden. After that a hidden pane just
    // counts: 3 messages and then 2 more show 5 on the badge.
    if (chatLoaded && !IsPaneShown(*goExpandedChatList)) {
        notShownMessagesCounter += count;
        return UpdateNewChatMessagesText(notShownMessagesCounter);
    }
    CalculateChatMessagesHeight();
}

void PartyCenterPartyController::CalculateChatMessagesHeight() {
    // Takes the queue and leaves it empty, so no message is measured or listed twice.
    std::vector<PartyChatMessageData> measured = std::exchange(newMessagesList, {});
    bool isOwn = false;
    for (PartyChatMessageData& message : measured) {
        message.dataCellHeight = chatMeasureCell->Measure(message);
        isOwn = isOwn || message.isMe;
    }
    // Copied rather than moved, since the scroller takes the same records below. They must be in
    // chatMessages before OnLatestMessageClick, which works out the last index from its size.
    chatMessages.insert(chatMessages.end(), measured.begin(), measured.end());
    notShownMessagesCounter = 0;
    UpdateNewChatMessagesText(0);
    if (!chatLoaded) {
        chatLoaded = true;
        expandedChatScrollManager.Show(chatMessages);
    } else {
        // A list that showed its end follows the new messages, and so does one that she has just written to; one
        // scrolled back to older messages stays where it is.
        expandedChatScrollManager.Append(std::move(measured));
        if (isOwn) OnLatestMessageClick();
    }
    goChatListLoading->SetActive(false);
    UpdateLatestMessagesButton();
}

void PartyCenterPartyController::SendNewChatMessage() {
    // An empty line would only be refused, and the box is empty already.
    if (inputChat->Text().empty()) return;
    // The answer does no more than empty the box; the message itself enters the list through
    // ReceiveMessage like all others.
    WebCom::instance->Request(opening, "party/chat/addMessage",
                              {{"party_id", currentParty->partyId}, {"message", inputChat->Text()}},
                              [this](const Json&) { inputChat->SetText(""); });
}

void PartyCenterPartyController::UpdateNewChatMessagesText(int newMessagesCount) {
    goNewChatMessagesCount->SetActive(newMessagesCount >= 1);
    if (newMessagesCount >= 1)
        txtNewChatMessagesCount->SetText(Utilities::FormatNumbers(newMessagesCount, true, false));
}

void PartyCenterPartyController::OnLatestMessageClick() {
    if (chatMessages.empty()) return;
    // Indexes start at 0, so with 40 messages the jump goes to 39.
    expandedChatScrollManager.JumpTo(static_cast<int>(chatMessages.size()) - 1,
                                     {.scrollerOffset = 1, .cellOffset = 1, .seconds = 0.3f});
}

void PartyCenterPartyController::UpdateLatestMessagesButton() {
    if (isExpandedMenuHeightUpdating || !IsPaneShown(*goExpandedChatList)) return;
    // With a chat height of 800 and a scroll size of 2000, the button shows at positions below
    // 1600. A scroll size of 400 or less does not show it at all.
    RecyclingScroller& scroller = *chatList->scroller;
    // Shown while she reads older messages than the last, far enough from the end to be worth a jump.
    const bool show = scroller.ScrollSize() > chatRectHeight / 2 &&
                      scroller.ScrollPosition() < scroller.ScrollSize() - chatRectHeight / 2;
    // Only a change plays the tween, so repeated calls do not start it again.
    if (show == isLatestMessagesBtnShown) return;
    isLatestMessagesBtnShown = show;
    // The handler of an earlier hide would switch off the button that is now to be shown.
    tweenLatestMessagesBtn->ClearOnFinishEvents();
    if (show) {
        btnLatestMessages->SetActive(true);
        return tweenLatestMessagesBtn->PlayForward();
    }
    tweenLatestMessagesBtn->OnFinish.Connect(this, [this] { btnLatestMessages->SetActive(false); });
    tweenLatestMessagesBtn->PlayReverse();
}

} // namespace velmora

#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class DropdownMenuController;
class ItemThumbView;
class PartyChatMessageItem;
class PartyMissionItem;
class PartyPhotoContestEntryRow;
class PartyScheduleDescriptionItem;
class PartyScheduleLogItem;
class PinScript;

/// The nodes of the running party's footer and of the panes of its menu (the program, the chat, the guests, the
/// missions and the photo contest), which its template gives `PartyCenterPartyController`: they are its pieces, kept
/// apart from what it does with them.
class PartyRunningPanes {
protected:
    // The footer
    PIECE(Node, goFooterButtons);
    PIECE(Node, goEditModeFooterButtons);
    PIECE(Button, btnFooterProgram);
    PIECE(Button, btnFooterChat);
    PIECE(Button, btnFooterGuests);
    PIECE(Button, btnFooterMissions);
    PIECE(Label, txtNewChatMessagesCount);
    PIECE(Node, goNewChatMessagesCount);
    PIECE(Label, txtFooterGuestsCount);
    PIECE(Label, txtMissionProgress);
    PIECE(Node, goMissionProgress);
    PIECE(Button, goPhotoContestButton);
    PIECE(Timer, timerPhotoContest);
    PIECE(Node, goPhotoContestTimer);
    PIECE(Button, goPhotoModeButton);
    PIECE(Button, goEditModeButton);

    // Pins, and the notices that stand for them inside the chat pane
    PIECE(PinScript, pinMissionReward);
    PIECE(PinScript, pinMission);
    PIECE(PinScript, pinEditModeMissionReward);
    PIECE(Node, goInChatProgramRewardNotification);
    PIECE(Node, goInChatMissionsNotification);
    PIECE(Node, goInChatNotices);

    // The program pane
    PIECE(Node, goExpandedScheduleContent);
    PIECE(ListView, scheduleList);
    PIECE(PartyScheduleLogItem, scheduleLogPlaceholder);
    PIECE(PartyScheduleDescriptionItem, scheduleRewardItem);
    PIECE(Node, goScheduleLoading);
    PIECE(PopupController, popupScheduleReward);
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Label, txtScheduleRewardPopupDesc);
    PIECE(Node, goScheduleRewardCount);
    PIECE(Label, txtSchedyleRewardCount);
    PIECE(Button, btnScheduleRewardOk);

    // The chat pane
    PIECE(Node, goExpandedChatList);
    PIECE(ListView, chatList);
    /// The cell on which new messages are measured before they are listed.
    PIECE(PartyChatMessageItem, chatMeasureCell);
    PIECE(InputField, inputChat);
    PIECE(Button, btnSendChat);
    PIECE(Node, goChatListLoading);
    PIECE(Button, btnLatestMessages);
    PIECE(BetweenAlpha, tweenLatestMessagesBtn);

    // The guests pane
    PIECE(Node, goExpandedGuestsList);
    PIECE(ListView, guestsList);
    PIECE(Node, goGuestsListLoading);
    PIECE(DropdownMenuController, goGuestsMiniMenuParent);
    PIECE(Label, txtGuestMiniMenuName);
    PIECE(Button, goGuestsMiniMenuProfileBtn);
    PIECE(Button, goGuestsMiniMenuKickBtn);

    // The missions pane
    PIECE(Node, goExpandedMissionsList);
    PIECE(Node, goMissionsLoading);
    PIECE(Node, missionsScrollContainer);
    PIECE(PartyMissionItem, missionInProgressTemplate);
    PIECE(PartyMissionItem, missionCompletedTemplate);
    PIECE(PopupController, popupMissionParticipants);
    PIECE(ListView, missionParticipantsList);
    PIECE(Node, goNoMissions);

    // The photo contest pane
    PIECE(Node, goPhotoContestLoading);
    PIECE(Node, goExpandedPhotoContest);
    PIECE(Node, goPhotoContestHostJoinView);
    PIECE(Label, txtExpandedContestTimer);
    PIECE(Node, goPhotoContestJoinView);
    PIECE(Label, txtExpandedContestTheme);
    PIECE(Node, goImgPhotoContestPlaceholder);
    PIECE(PictureView, rawImgPhotoContest);
    PIECE(Button, btnPhotoContestGallery);
    PIECE(Button, btnPhotoContestCamera);
    PIECE(Node, goContestActiveVotingView);
    PIECE(Label, txtActiveVotingStyle);
    PIECE(Button, btnOpenContestVoting);
    PIECE(Node, goPhotoContestWinnerView);
    PIECE(Label, txtWinnerTheme);
    PIECE(Node, photoContestWinnersContainer);
    PIECE(PartyPhotoContestEntryRow, photoContestWinnerRowTemplate);
};

} // namespace velmora

#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/net/PostFields.h"
#include "core/net/RequestSettings.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "shell/panels/Receiver.h"
#include "social/mailbox/MessageData.h"
#include "social/mailbox/MessagesList.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/search/LadySearchResultData.h"

namespace velmora {

class AnnouncementMessageItem;
class MainMenuField;
class MessagesOptionsMenu;
class PersonalMessageItem;
class PictureView;
class SearchLadyNameScrollController;

/// The player's post: a menu of categories with their counters, the list of one category, a message or an
/// announcement read in full, and the writing of a message to a lady or to the whole club.
class MessagesController : public PanelController, public Receiver<MessagesRequest> {
public:
    using MessageType = MessageData::MessageType;

    static constexpr int MinCharacterCountForNameSearch = 2;
    /// The length limit of a personal message, in UTF-16 units; the counters answer may change it.
    static inline int MessageMaxSymbols = 500;

    void Open() override;
    void Close() override;
    /// Writes to her as soon as the category menu shows.
    void Receive(const MessagesRequest& request) override;

    // Categories
    void GetMessagesCounters();
    void OpenPersonalMessages();
    void OpenNotifications();
    void OpenPaymentMessages();
    void OpenDuelReports();
    void OpenClubMessages();
    void OpenSentMessages();
    void OpenAnnouncements();
    void OpenPersonalMessage(PersonalMessageItem* item);
    void OpenAnnouncement(AnnouncementMessageItem* item);
    void OpenPersonalMsgPreviewOptionsMenu();
    void OnBackClick();
    void UpdateMailboxPin();
    void ClearUp();
    void OnClickFacebook();
    void OnClickInstagram();
    void OnClickYouTube();
    void OnClickPinterest();
    void OnClickTwitter();
    void OnClickBlog();
    /// Keeps a message read once the cell that showed it is filled again.
    void MarkAsViewed(const std::string& messageId);

    // Options and actions
    void OnOptionsMenuClick(const MessageData& messageData, const Node* target);
    void OnCategoryOptionsMenuClick(int categoryTypeId, const Node* btnOptions);
    void CloseOptionsMenu();
    void OnDeleteMessageClick();
    void DeleteAllFromCategory();
    void OnMessageReplyClick();
    void OnVisitLadyClick();
    void OnVisitClubClick();
    void OnReportMessageClick();
    void OnAddAsFriendClick();
    void OnAddAsOpponentClick();
    void OnIgnoreClick();
    void RemoveConnectionWithLady();
    void OnInviteToPartyClick();
    void OnAcceptClubInviteApplyClick();
    void OnRejectClubInviteApplyClick();
    void OnBlockClubApplicationsClick();
    void OnBlockClubInvitationsClick();
    void OnShowAchievementsClick();
    void OnGoToClubsClick();
    void OnViewInvitationClick();
    void OnGoToPartyCenterClick();
    void OnGoToResolvedTicketClick();
    void OnAcceptOrRejectPartyInviteClick(const std::string& type);
    // The duel report's own buttons, which act on `selectedMessageData` as the menu's entries do.
    void OnChallengeClick();
    void OnPreviewDuelClick();
    /// No screen of the game shows the Star House, so this says that it is not open yet.
    void OnGoToStarHouseClick();

    // Writing
    void OnMoreClick();
    void CloseBtnMore();
    void OnCreateMessageClicked();
    void ClearLadyNameSearchScroller();
    void SearchByLadyName();
    /// Other screens write to a lady through this, once `goMainMenu` shows.
    void OnSearchLadyNameResultClicked(const LadySearchResultData& ladyResultData);
    void OnWriteClubMessageClicked();
    void OpenCreateNewMessage();
    void SendNewMessage();

    /// The server's clock at the last list answer, which the cells tell ages against.
    int64_t ServerTime = 0;
    std::vector<MessageData> messagesList;
    MessageData selectedMessageData;
    int selectedCategoryTypeId = 0;
    std::map<int, int> newMessagesByType;
    std::map<int, int> totalMessagesByType;
    std::string selectedLadyName;
    std::string selectedLadyId;

    bool personalMessagePreviewed = false;
    bool announcementMessagePreviewed = false;
    bool isWritingNewMessage = false;
    bool isWritingGuildMessage = false;
    bool isDirectReplyingToMessage = false;
    bool isReplyingToMessagePreview = false;

    PIECE(Node, goMainMenu);
    PIECE(Node, goMessagesParent);
    PIECE(Node, personalMessagePreview);
    PIECE(Node, goAnnouncementPreview);
    PIECE(Node, goWriteMessageParent);
    PIECE(Button, btnBack);
    PIECE(Button, btnNewMessage);
    PIECE(Label, txtHeaderTitle);

private:
    using Kind = MessageType;

    void OnCreate() override;
    void BindCategoryButtons();
    void OnMessagesCountersReceived(const Json& answer);
    void OpenMessagesParent(const std::string& headerTitle, MessageType category);
    void OnMessagesReceived(const Json& answer, MessageType category);
    void ClearScroller();
    MessagesList& ListOf(MessageType category);
    ListView* ListViewOf(MessageType category) const;
    void ShowList(MessageType category, std::vector<MessageData> records);
    Routine MeasureHeights(MessageType category, std::vector<MessageData> records);
    float MeasureHeight(MessageType category, const MessageData& record);
    void SetHeader(const std::string& tag);
    void ShowMainMenu();
    bool IsListShown() const { return goMessagesParent->IsActive(); }
    Routine WriteWhenMenuShows(LadySearchResultData lady);

    // Actions
    using ActionDone = std::function<void(const Json&, const MessageData&)>;
    /// Closes the menu and locks Back until the answer, which works on the record that it was sent for.
    void SendAction(const std::string& route, PostFields fields, ActionDone done);
    ActionDone Done(void (MessagesController::*handler)(const Json&, const MessageData&));
    void UpdateRecord(const std::string& messageId, const std::function<void(MessageData&)>& change);
    void ChangeConnection(const std::string& route, PostFields fields, MessageData::ConnectionType connection);
    RequestSettings StartAction();
    void EndAction();
    /// Settings that take the cover away however the request ends.
    RequestSettings HidesLoading();
    void RemoveMessage(const MessageData& record);
    void OnDeleteMessageConfirm();
    void OnDeleteMessageDone(const Json& answer, const MessageData& record);
    void DeleteAllFromCategoryConfirm();
    void DeleteAllFromCategoryDone(const Json& answer);
    void OnAcceptInviteApplyDone(const Json& answer, const MessageData& record);
    void OnRejectInviteApplyDone(const Json& answer, const MessageData& record);
    void OnBlockClubApplicationsDone(const Json& answer, const MessageData& record);
    void OnViewInvitationDone(const Json& answer);
    void ChangeScene(const std::string& scene);
    MessageData* FindInList(const std::string& messageId);

    // Writing
    Routine ShowMoreHolder();
    Routine HideMoreHolder();
    void PlayMoreHolderAnimations(bool isForward);
    void SearchByLadyNameDone(const Json& answer);
    void OnWriteMessageInputValueChanged(const std::string& text);
    void ShowCharactersLeft();
    void OnNewMessageSendCallback(const Json& answer);
    void OnNewClubMessageSendCallback(const Json& answer);

    // Header and menu
    PIECE(Node, goLoading);
    PIECES(MainMenuField, mainMenuFields);
    PIECE(Button, btnPersonal);
    PIECE(Button, btnNotifications);
    PIECE(Button, btnPayments);
    PIECE(Button, btnDuels);
    PIECE(Button, btnClubs);
    PIECE(Button, btnOutbox);
    PIECE(Button, btnAnnouncements);
    PIECE(Button, btnFacebook);
    PIECE(Button, btnInstagram);
    PIECE(Button, btnYouTube);
    PIECE(Button, btnPinterest);
    PIECE(Button, btnTwitter);
    PIECE(Button, btnBlog);
    PIECE(Button, btnPersonalOptions);
    PIECE(Button, btnNotificationsOptions);
    PIECE(Button, btnClubsOptions);
    PIECE(Button, btnOutboxOptions);

    // Lists
    PIECE(Node, goNoMessages);
    PIECE(ListView, personalList);
    PIECE(ListView, notificationsList);
    PIECE(ListView, duelsList);
    PIECE(ListView, clubsList);
    PIECE(ListView, announcementsList);
    MessagesList personalMessages;
    MessagesList notifications;
    MessagesList duelReports;
    MessagesList clubMessages;
    MessagesList announcements;
    /// The category opened last; a list answer for another is late, and dropped.
    std::optional<MessageType> openCategory;
    RoutineHandle messageHeightsCoroutine;

    // Previews
    PIECE(Node, goPersonalReplyBtn);
    PIECE(Button, btnPersonalReply);
    PIECE(Button, rectPersonalMsgPreviewOptions);
    PIECE(Label, txtPersonalMsgPreviewName);
    PIECE(Label, txtPersonalMsgPreviewTime);
    PIECE(Label, txtPersonalMsgPreviewMessage);
    PIECE(Label, txtAnnouncementPreviewTitle);
    PIECE(Label, txtAnnouncementPreviewTime);
    PIECE(PictureView, announcementPreviewImage);
    PIECE(Label, txtAnnouncementPreviewMessage);
    PIECE(ScrollView, announcementPreviewScroll);

    // Options and the party invitation
    PIECE(MessagesOptionsMenu, optionsMenu);
    Ref<PanelController> achievementController;
    PIECE(PopupController, popupInvitationController);
    PIECE(Label, txtInvitationTitle);
    PIECE(Label, txtInvitationContent);
    PIECE(Label, txtInvitationStartDate);
    PIECE(PictureView, imgInvitationBg);
    PIECE(PictureView, imgInvitationLady);
    PIECE(PictureView, imgInvitationBoy);
    PIECE(Button, btnInvitationAccept);
    PIECE(Button, btnInvitationReject);

    // The new-message button and its holder
    PIECE(BetweenRotation, tweenNewMessageBtn);
    PIECE(BetweenColor, tweenPlus);
    PIECE(BetweenColor, tweenDots);
    PIECE(BetweenColor, tweenOptionsBackground);
    PIECE(Node, moreButtonsHolder);
    PIECES(BetweenPosition, moreHolderBtnPositions);
    PIECES(BetweenAlpha, moreHolderBtnAlphas);
    PIECE(Button, btnWritePersonal);
    PIECE(Button, btnWriteClub);
    PIECE(Button, btnCloseMore);
    RoutineHandle btnMoreCoroutine;

    // Recipient search
    PIECE(PopupController, searchForLadyPopup);
    PIECE(InputField, inputSearchLadyName);
    PIECE(Button, btnSearchByLadyName);
    PIECE(SearchLadyNameScrollController, searchByLadyNameScrollController);

    // Write view
    PIECE(Label, txtWriteMsgPlayerName);
    PIECE(Label, txtWriteMsgCharactersLeft);
    PIECE(InputField, inpWriteMessage);
    PIECE(Button, btnSendMessage);
    TapGuard isSending;
};

} // namespace velmora

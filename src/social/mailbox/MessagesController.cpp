/*
 * Runs the mailbox as one panel that shows a category menu, one category's list, a full message or
 * a writing view by switching nodes on and off. Opening it asks for the counters, which fill the
 * menu. Picking a category clears the lists and asks for its records, which are filtered, measured
 * where heights vary, and shown. Answers and measuring outlast the view that began them, so
 * openCategory decides whether an answer still counts and messageHeightsCoroutine lets measuring
 * be stopped. Back unwinds the views by a set of flags, innermost first, and asks for the counters
 * again on reaching the menu.
 */
#include "social/mailbox/MessagesController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "social/mailbox/AnnouncementMessageItem.h"
#include "social/mailbox/ClubMessageItem.h"
#include "social/mailbox/FashionDuelItem.h"
#include "social/mailbox/MainMenuField.h"
#include "social/mailbox/MessagesOptionsMenu.h"
#include "social/mailbox/NotificationMessageItem.h"
#include "social/mailbox/PersonalMessageItem.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"
#include "ui_kit/texts/MarkedName.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(MessagesController);

namespace {

/// Long lists show once this many of their records are measured, and take the rest at the same place.
constexpr size_t kEarlyShow = 30;
// Clubs show sooner: at one record per frame, their first cells appear after about 15 frames
// instead of 30.
constexpr size_t kEarlyShowClubs = 15;

// The enum's integer value is both the key of the counter maps and the "type" field sent to the
// server, so renumbering the enum would change what is requested.
int Number(MessageData::MessageType category) {
    return static_cast<int>(category);
}

} // namespace

void MessagesController::OnCreate() {
    BindCategoryButtons();
    optionsMenu->Bind(this);
    btnBack->onClick.Connect(this, &MessagesController::OnBackClick);
    btnPersonalReply->onClick.Connect(this, &MessagesController::OnMessageReplyClick);
    rectPersonalMsgPreviewOptions->onClick.Connect(this, &MessagesController::OpenPersonalMsgPreviewOptionsMenu);
    btnInvitationAccept->onClick.Connect(this, [this] { OnAcceptOrRejectPartyInviteClick("accept"); });
    btnInvitationReject->onClick.Connect(this, [this] { OnAcceptOrRejectPartyInviteClick("reject"); });
    btnNewMessage->onClick.Connect(this, &MessagesController::OnMoreClick);
    btnWritePersonal->onClick.Connect(this, &MessagesController::OnCreateMessageClicked);
    btnWriteClub->onClick.Connect(this, &MessagesController::OnWriteClubMessageClicked);
    btnCloseMore->onClick.Connect(this, &MessagesController::CloseBtnMore);
    btnSearchByLadyName->onClick.Connect(this, &MessagesController::SearchByLadyName);
    inputSearchLadyName->onSubmit.Connect(this, [this](const std::string&) { SearchByLadyName(); });
    inpWriteMessage->onValueChanged.Connect(this, &MessagesController::OnWriteMessageInputValueChanged);
    btnSendMessage->onClick.Connect(this, &MessagesController::SendNewMessage);

    // Generic, so that one lambda serves the four cell types whose Populate takes the same two
    // arguments. The announcements pass a third argument and need a lambda of their own.
    const auto fill = [this](auto& view, MessageData& record) { view.Populate(record, this); };
    personalMessages.Initiate<PersonalMessageItem>(personalList, fill);
    // Goes with ShowList, which skips measuring for the personal and sent records that share this
    // list. Without it their heights would have to be measured too.
    personalMessages.isFixedHeight = true;
    notifications.Initiate<NotificationMessageItem>(notificationsList, fill);
    duelReports.Initiate<FashionDuelItem>(duelsList, fill);
    clubMessages.Initiate<ClubMessageItem>(clubsList, fill);
    announcements.Initiate<AnnouncementMessageItem>(
        announcementsList,
        [this](AnnouncementMessageItem& view, MessageData& record) { view.Populate(record, this, false); });
}

void MessagesController::BindCategoryButtons() {
    btnPersonal->onClick.Connect(this, &MessagesController::OpenPersonalMessages);
    btnNotifications->onClick.Connect(this, &MessagesController::OpenNotifications);
    btnPayments->onClick.Connect(this, &MessagesController::OpenPaymentMessages);
    btnDuels->onClick.Connect(this, &MessagesController::OpenDuelReports);
    btnClubs->onClick.Connect(this, &MessagesController::OpenClubMessages);
    btnOutbox->onClick.Connect(this, &MessagesController::OpenSentMessages);
    btnAnnouncements->onClick.Connect(this, &MessagesController::OpenAnnouncements);
    btnFacebook->onClick.Connect(this, &MessagesController::OnClickFacebook);
    btnInstagram->onClick.Connect(this, &MessagesController::OnClickInstagram);
    btnYouTube->onClick.Connect(this, &MessagesController::OnClickYouTube);
    btnPinterest->onClick.Connect(this, &MessagesController::OnClickPinterest);
    btnTwitter->onClick.Connect(this, &MessagesController::OnClickTwitter);
    btnBlog->onClick.Connect(this, &MessagesController::OnClickBlog);
    // Each number is the category id handed to OnCategoryOptionsMenuClick. The categories without
    // an entry here have no options button bound.
    const std::pair<Button*, int> options[] = {{btnPersonalOptions.Get(), 1},
                                               {btnNotificationsOptions.Get(), 2},
                                               {btnClubsOptions.Get(), 6},
                                               {btnOutboxOptions.Get(), 9}};
    for (const auto& [button, category] : options) {
        // The button and the id are captured by value because the handler outlives this local
        // array. The button's node goes along as the target for the options menu.
        button->onClick.Connect(this, [this, button, category] { OnCategoryOptionsMenuClick(category, button->node); });
    }
}

void MessagesController::Open() {
    PanelController::Open();
    btnBack->node->SetActive(false);
    SetHeader("messages_title");
    GetMessagesCounters();
    // Exactly one of the two icons shows on the new-message button: the dots for a guild member,
    // the plus for everyone else.
    tweenDots->node->SetActive(PlayerData.isInGuild);
    tweenPlus->node->SetActive(!PlayerData.isInGuild);
}

void MessagesController::Close() {
    // Measuring stops first, so that it cannot resume on a later frame and fill a list of a closed
    // panel.
    messageHeightsCoroutine.Stop();
    ClearUp();
    PanelController::Close();
}

void MessagesController::Receive(const MessagesRequest& request) {
    LadySearchResultData lady{.ladyId = request.ladyId, .playerId = request.playerId, .ladyName = request.ladyName};
    // A request without a lady id is ignored, and the mailbox then simply stays on its menu.
    if (lady.ladyId.empty()) return;
    StartRoutine(WriteWhenMenuShows(std::move(lady)));
}

// Takes the lady by value, because the coroutine keeps running after Receive has returned and its
// local is gone. The menu is hidden while the counters load, so the wait normally ends with that
// request, whether it succeeded or not.
Routine MessagesController::WriteWhenMenuShows(LadySearchResultData lady) {
    co_await Until([this] { return goMainMenu->IsActiveInTree(); });
    OnSearchLadyNameResultClicked(lady);
}

void MessagesController::SetHeader(const std::string& tag) {
    // An empty tag blanks the title without a translation lookup; the message previews use this.
    txtHeaderTitle->SetText(tag.empty() ? std::string() : Translate(tag));
}

// Counters

void MessagesController::GetMessagesCounters() {
    goLoading->SetActive(true);
    goMainMenu->SetActive(false);
    // The categories come back however the request ends, with the counters they had when no answer reaches here.
    WebCom::instance->Request(this, "messages/get/counters", {}, &MessagesController::OnMessagesCountersReceived,
                              {.onEnd = {this, [this] {
                                             goLoading->SetActive(false);
                                             goMainMenu->SetActive(true);
                                         }}});
}

void MessagesController::OnMessagesCountersReceived(const Json& answer) {
    // Both maps are emptied first, so that a category missing from this answer falls to zero below
    // instead of keeping its old numbers.
    newMessagesByType.clear();
    totalMessagesByType.clear();
    const auto store = [this](int category, const Json& counts) {
        // An absent or malformed section stores nothing, which leaves the category out of both
        // maps.
        if (!counts.IsObject()) return;
        newMessagesByType[category] = counts.TryGetInt("new");
        totalMessagesByType[category] = counts.TryGetInt("total");
    };
    if (answer["inbox"].IsObject()) {
        // The inbox is keyed by category id as text: a member "2" with new 3 and total 8 stores 3
        // and 8 under category 2. The outbox and the announcements come as sections of their own
        // and get their ids from the enum.
        for (const auto& [key, counts] : answer["inbox"].Members()) store(std::atoi(key.c_str()), counts);
    }
    store(Number(Kind::Outbox), answer["outbox"]);
    store(Number(Kind::Announcements), answer["announcements"]);
    for (const Ref<MainMenuField>& field : mainMenuFields) {
        const int category = field->type;
        if (newMessagesByType.contains(category)) {
            const bool isAnnouncements = category == Number(Kind::Announcements);
            // The announcements field is given a fixed total of 10, whatever the answer says;
            // totalMessagesByType still holds the answered number.
            field->Set(newMessagesByType[category], isAnnouncements ? 10 : totalMessagesByType[category]);
        } else if (totalMessagesByType.contains(category)) {
            field->SetTotal(totalMessagesByType[category]);
        } else {
            field->Set(0, 0);
        }
    }
    if (answer.Has("max_symbols_per_message")) {
        // The limit is static, so a new value holds for the whole program and survives this panel.
        // Without the key in the answer, the previous limit stays.
        MessageMaxSymbols = answer.TryGetInt("max_symbols_per_message", MessageMaxSymbols);
    }
}

// Categories

void MessagesController::OpenPersonalMessages() {
    OpenMessagesParent("messages_personal", Kind::Personal);
}

void MessagesController::OpenNotifications() {
    OpenMessagesParent("messages_notifications", Kind::Notifications);
}

// Opens no list: the payments category only announces itself, so openCategory and the views stay
// as they are.
void MessagesController::OpenPaymentMessages() {
    GUIManager::instance->ShowNotification(Translate("global_coming_soon"));
}

void MessagesController::OpenDuelReports() {
    OpenMessagesParent("messages_fashion_duels", Kind::Duels);
}

void MessagesController::OpenClubMessages() {
    OpenMessagesParent("messages_clubs", Kind::Clubs);
}

void MessagesController::OpenSentMessages() {
    OpenMessagesParent("messages_sent", Kind::Outbox);
}

void MessagesController::OpenAnnouncements() {
    OpenMessagesParent("messages_announcements", Kind::Announcements);
}

// Must pair with ListViewOf case by case, or records would go into a list whose view is hidden.
// Personal and sent messages both take the default, so they share one list and one view.
MessagesList& MessagesController::ListOf(MessageType category) {
    switch (category) {
        case Kind::Notifications: return notifications;
        case Kind::Duels: return duelReports;
        case Kind::Clubs: return clubMessages;
        case Kind::Announcements: return announcements;
        default: return personalMessages;
    }
}

ListView* MessagesController::ListViewOf(MessageType category) const {
    switch (category) {
        case Kind::Notifications: return notificationsList.Get();
        case Kind::Duels: return duelsList.Get();
        case Kind::Clubs: return clubsList.Get();
        case Kind::Announcements: return announcementsList.Get();
        default: return personalList.Get();
    }
}

void MessagesController::OpenMessagesParent(const std::string& headerTitle, MessageType category) {
    CloseBtnMore();
    btnBack->node->SetActive(true);
    SetHeader(headerTitle);
    goMainMenu->SetActive(false);
    goLoading->SetActive(true);
    goMessagesParent->SetActive(true);
    // Empties all five lists and stops measuring before the new category is set, so nothing from
    // the previous one is left when the view shows.
    ClearScroller();
    // Set before the request goes out, since both the answer and the end of the request are
    // checked against it.
    openCategory = category;
    ListView* shown = ListViewOf(category);
    for (ListView* list :
         {personalList.Get(), notificationsList.Get(), duelsList.Get(), clubsList.Get(), announcementsList.Get()}) {
        list->node->SetActive(list == shown);
    }
    WebCom::instance->Request(this, "messages/get/all/by/type", {{"type", std::to_string(Number(category))}},
                              [this, category](const Json& answer) { OnMessagesReceived(answer, category); },
                              {.onEnd = {this, [this, category] {
                                             // If she has meanwhile opened another category, the
                                             // cover belongs to that newer request and must stay.
                                             // Example: notifications are asked for, then clubs;
                                             // when the notifications request ends, openCategory
                                             // is clubs and the cover is left alone.
                                             if (openCategory == category) goLoading->SetActive(false);
                                         }}});
}

// Unlike the ending in OpenMessagesParent, this takes the cover off without looking at which
// category is open.
RequestSettings MessagesController::HidesLoading() {
    return {.onEnd = {this, [this] { goLoading->SetActive(false); }}};
}

void MessagesController::ClearScroller() {
    messageHeightsCoroutine.Stop();
    for (MessagesList* list : {&personalMessages, &notifications, &duelReports, &clubMessages, &announcements}) {
        list->ClearAndReloadData();
    }
    goNoMessages->SetActive(false);
}

void MessagesController::OnMessagesReceived(const Json& answer, MessageType category) {
    // A late answer for a category that she has left is dropped, so that no list shows another's messages.
    if (openCategory != category) return;
    // Leaving here keeps the unread count and the pin as they were, so a refused answer does not
    // mark the category as seen.
    if (!IsListShown() || !IsAccepted(answer)) return;
    if (answer.Has("server_time_timestamp")) ServerTime = answer.TryGetLong("server_time_timestamp");
    messagesList.clear();
    const Json& messages = answer["messages"];
    // Remembers whether the server sent anything, as the filter below can still drop every record.
    // The empty notice is raised in both cases, but ShowList runs only when something came;
    // otherwise the lists are still empty from ClearScroller.
    const bool cameAny = messages.IsList() && messages.Size() > 0;
    if (!cameAny) goNoMessages->SetActive(true);
    if (messages.IsList()) {
        for (const Json& element : messages.Items()) {
            MessageData record;
            record.ParseData(element, category);
            if (record.IsShown()) messagesList.push_back(std::move(record));
        }
    }
    if (cameAny) {
        if (messagesList.empty()) goNoMessages->SetActive(true);
        // Passes a copy. messagesList stays behind for lookups by id, so a change to a record has
        // to reach both it and the list's own data.
        ShowList(category, messagesList);
    }
    // Receiving the list counts as having seen the category. With unread counts of 3 here and 0
    // elsewhere, this leaves no count above zero and the pin goes out.
    newMessagesByType[Number(category)] = 0;
    UpdateMailboxPin();
}

void MessagesController::ShowList(MessageType category, std::vector<MessageData> records) {
    MessagesList& list = ListOf(category);
    if (category == Kind::Personal || category == Kind::Outbox) return list.Show(std::move(records));
    if (records.empty()) return list.Show({});
    // The handle is kept so that ClearScroller, Close and Back can stop the routine. An unstopped
    // one would put its records into a list that has since been cleared.
    messageHeightsCoroutine = StartRoutine(MeasureHeights(category, std::move(records)));
}

// Measures one record per frame, so that a long list does not freeze the screen. The records are
// the coroutine's own copy, while the list is a member of the controller and is referred to across
// the waits.
Routine MessagesController::MeasureHeights(MessageType category, std::vector<MessageData> records) {
    MessagesList& list = ListOf(category);
    const size_t earlyAfter = category == Kind::Clubs ? kEarlyShowClubs : kEarlyShow;
    // The comparison is strict: exactly 30 notifications are measured in full and shown once,
    // while 31 show after the 30th and are completed one frame later. Announcements always wait
    // for the last record.
    const bool showsEarly = category != Kind::Announcements && records.size() > earlyAfter;
    goLoading->SetActive(true);
    co_await EndOfFrame();
    for (size_t index = 0; index < records.size(); ++index) {
        records[index].dataCellHeight = MeasureHeight(category, records[index]);
        co_await EndOfFrame();
        if (showsEarly && index + 1 == earlyAfter) {
            // Shows a copy of the measured head, because the loop still needs the whole vector for
            // the remaining heights.
            list.Show(std::vector<MessageData>(records.begin(), records.begin() + static_cast<long>(earlyAfter)));
            goLoading->SetActive(false);
        }
    }
    goLoading->SetActive(false);
    if (showsEarly) {
        // The full set replaces the head in place and reloads from the current position, so a
        // reader who has already scrolled is not thrown back.
        list.data = std::move(records);
        list.ReloadFromCurrentPosition();
    } else {
        list.Show(std::move(records));
    }
}

// Measures on the list's cell template rather than on a live cell, so that no visible row is
// touched. The template's node must carry a MessageItem, since the result of Get is used
// unchecked.
float MessagesController::MeasureHeight(MessageType category, const MessageData& record) {
    Node* pattern = ListOf(category).cellTemplate->node;
    return pattern->Get<MessageItem>()->MeasureHeight(record, this);
}

void MessagesController::MarkAsViewed(const std::string& messageId) {
    if (MessageData* record = FindInList(messageId)) record->isNew = false;
    // The list holds its own copies, so changing messagesList alone would let a refilled cell show
    // the message as new again.
    for (MessageData& record : personalMessages.data) {
        if (record.id == messageId) record.isNew = false;
    }
}

// Returns null for an unknown id. The pointer leads into messagesList, so it must not be kept
// across anything that refills or changes that vector.
MessageData* MessagesController::FindInList(const std::string& messageId) {
    const auto found = std::ranges::find(messagesList, messageId, &MessageData::id);
    return found == messagesList.end() ? nullptr : &*found;
}

void MessagesController::UpdateMailboxPin() {
    // The shared flag is written before the GUI manager is told to refresh its menu notifications.
    StaticData.hasNewMailMessages =
        std::ranges::any_of(newMessagesByType, [](const auto& entry) { return entry.second >= 1; });
    GUIManager::instance->UpdateExtendedMenuNotifications();
}

void MessagesController::ClearUp() {
    // The pictures of the cells and the previews belong to the kit's picture cache, which frees them with the views.
    announcementPreviewImage->Clear();
}

// The game's pages elsewhere

void MessagesController::OnClickFacebook() {
    Platform::Current().device.OpenUrl(ServerData.social_facebook_page);
}

void MessagesController::OnClickInstagram() {
    Platform::Current().device.OpenUrl(ServerData.social_instagram);
}

void MessagesController::OnClickYouTube() {
    Platform::Current().device.OpenUrl(ServerData.social_youtube);
}

void MessagesController::OnClickPinterest() {
    Platform::Current().device.OpenUrl(ServerData.social_pinterest);
}

void MessagesController::OnClickTwitter() {
    Platform::Current().device.OpenUrl(ServerData.social_twitter);
}

void MessagesController::OnClickBlog() {
    Platform::Current().device.OpenUrl(ServerData.social_blog_page);
}

// Previews

void MessagesController::OpenPersonalMessage(PersonalMessageItem* item) {
    SetHeader("");
    personalMessagePreviewed = true;
    // A copy, so the preview and its actions keep their record even when the cell is filled with
    // another one.
    selectedMessageData = item->messageData;
    goMessagesParent->SetActive(false);
    personalMessagePreview->SetActive(true);
    const bool isSent = selectedMessageData.type == Kind::Outbox;
    const std::string name = MarkedName(selectedMessageData.ladyName);
    txtPersonalMsgPreviewName->SetText(Translate(isSent ? "messages_message_to" : "messages_message_from", name));
    // A message she sent herself is headed as "to" and offers no reply.
    goPersonalReplyBtn->SetActive(!isSent);
    txtPersonalMsgPreviewTime->SetText(item->TimeText());
    txtPersonalMsgPreviewMessage->SetText(selectedMessageData.message);
    item->MarkAsViewed();
}

void MessagesController::OpenAnnouncement(AnnouncementMessageItem* item) {
    SetHeader("");
    announcementMessagePreviewed = true;
    selectedMessageData = item->messageData;
    goMessagesParent->SetActive(false);
    goAnnouncementPreview->SetActive(true);
    txtAnnouncementPreviewTitle->SetText(selectedMessageData.title);
    txtAnnouncementPreviewTime->SetText(item->TimeText());
    // The same image view serves every announcement, so it is hidden when there is no picture;
    // otherwise the previous one could remain in sight.
    announcementPreviewImage->node->SetActive(item->HasPicture());
    if (item->HasPicture()) announcementPreviewImage->Load(item->PictureUrl());
    txtAnnouncementPreviewMessage->SetText(selectedMessageData.message);
    // Resets the scroll position that reading the previous announcement may have left.
    announcementPreviewScroll->SetNormalizedPosition({0, 1});
}

void MessagesController::OpenPersonalMsgPreviewOptionsMenu() {
    OnOptionsMenuClick(selectedMessageData, rectPersonalMsgPreviewOptions->node);
}

// Back

void MessagesController::ShowMainMenu() {
    // The menu is titled as the mailbox, not as the list or the message she has just left.
    SetHeader("messages_title");
    btnBack->node->SetActive(false);
    goMainMenu->SetActive(true);
}

// Each press undoes one layer, and the order of the tests matters. A reply written from a preview
// leaves personalMessagePreviewed set, so the reply flags are tested first: the first press
// returns to the preview, the second to the list, the third to the menu. std::exchange clears only
// the flag that was found set, leaving the outer layers for later presses.
void MessagesController::OnBackClick() {
    CloseOptionsMenu();
    if (std::exchange(isReplyingToMessagePreview, false)) {
        SetHeader("");
        personalMessagePreview->SetActive(true);
        goWriteMessageParent->SetActive(false);
    } else if (std::exchange(isDirectReplyingToMessage, false)) {
        SetHeader("messages_personal");
        goMessagesParent->SetActive(true);
        goWriteMessageParent->SetActive(false);
    } else if (isWritingNewMessage || isWritingGuildMessage) {
        isWritingNewMessage = isWritingGuildMessage = false;
        ShowMainMenu();
        goWriteMessageParent->SetActive(false);
        // Hides the menu again behind the loading cover until the request ends, so the menu comes
        // back with fresh counters.
        GetMessagesCounters();
    } else if (std::exchange(personalMessagePreviewed, false)) {
        // Personal and sent messages share the preview and the list, so the record's type tells
        // which title to restore.
        SetHeader(selectedMessageData.type == Kind::Outbox ? "messages_sent" : "messages_personal");
        goMessagesParent->SetActive(true);
        personalMessagePreview->SetActive(false);
        // Redraws the cells from the data, where the message just read may no longer be new,
        // without losing her place.
        personalMessages.ReloadFromCurrentPosition();
    } else if (std::exchange(announcementMessagePreviewed, false)) {
        SetHeader("messages_announcements");
        goMessagesParent->SetActive(true);
        goAnnouncementPreview->SetActive(false);
    } else {
        ShowMainMenu();
        goNoMessages->SetActive(false);
        if (IsListShown()) {
            messageHeightsCoroutine.Stop();
            goMessagesParent->SetActive(false);
            ClearScroller();
            ClearUp();
        }
        // With no category open, a list answer still on its way matches nothing and is dropped by
        // OnMessagesReceived.
        openCategory.reset();
        GetMessagesCounters();
    }
}

} // namespace velmora

/*
 * Drives the members panel of a room: members, muted and banned ladies, one tab and one scroll
 * controller for each. The first page of members replaces the list through ReloadRoomMembers and
 * later ones are added by AddRoomMembers. Filling the last row asks ChatController for the next
 * page, and a waiting flag holds back further requests until an answer clears it. The lists are
 * tied to their views at the first Open; records that come earlier are stored without a reload.
 */
#include "chat/views/ChatRoomView.h"

#include <algorithm>

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatOptionsMenu.h"
#include "chat/views/ChatRoomMemberView.h"
#include "chat/views/ChatView.h"

namespace velmora {

REGISTER_COMPONENT(ChatRoomView);

namespace {

ChatView* Window() {
    return ChatController::instance ? ChatController::instance->GetChatView() : nullptr;
}

} // namespace

// --- One list

void ChatRoomMembersScrollController::Initiate(ListView* view, ChatRoomView* panel) {
    roomViewController = panel;
    // The callback captures this controller's address, so the controller must not be moved or
    // copied once the list is set up.
    list.Initiate<ChatRoomMemberView>(
        view, [this](ChatRoomMemberView& row, ChatRoomMemberPtr& member) { Fill(row, member); });
    isWaitingForMoreMembers = false;
    isInitiated = true;
}

void ChatRoomMembersScrollController::ClearData() {
    // A request still waiting for the old contents must not keep the new list from asking for its
    // next page.
    isWaitingForMoreMembers = false;
    list.data.clear();
}

void ChatRoomMembersScrollController::Append(std::vector<ChatRoomMemberPtr> records) {
    std::ranges::move(records, std::back_inserter(list.data));
}

void ChatRoomMembersScrollController::ReloadData() {
    // This call is the one difference from ReloadFromCurrentPosition, which leaves it out.
    if (isInitiated) list.scroller->ReloadData(0);
    if (isInitiated) list.ReloadData(ListEnd::Start);
}

void ChatRoomMembersScrollController::ReloadFromCurrentPosition() {
    if (isInitiated) list.ReloadData(ListEnd::Start);
}

ChatRoomMemberPtr ChatRoomMembersScrollController::GetChatRoomMemberData(const std::string& chatUserId) const {
    const auto found = std::ranges::find_if(
        list.data, [&](const ChatRoomMemberPtr& member) { return member->userData->id == chatUserId; });
    return found == list.data.end() ? nullptr : *found;
}

// Takes out the first record with that id and returns false if there is none. It does not redraw,
// so the caller reloads the list afterwards.
bool ChatRoomMembersScrollController::RemoveMember(const std::string& chatUserId) {
    const auto found = std::ranges::find_if(
        list.data, [&](const ChatRoomMemberPtr& member) { return member->userData->id == chatUserId; });
    if (found == list.data.end()) return false;
    list.data.erase(found);
    return true;
}

// Binds a row and, in the paged list, uses the filling of the last row as the sign that she has
// reached the end.
void ChatRoomMembersScrollController::Fill(ChatRoomMemberView& row, ChatRoomMemberPtr& member) {
    row.BindData(member);
    row.node->name = member->userData->name;
    row.roomViewController = roomViewController;
    const auto index = std::ranges::find(list.data, member) - list.data.begin();
    if (!isPaged || !hasMoreMembers || isWaitingForMoreMembers) return;
    // With 20 records, indexes 0 to 18 return here and index 19 goes on to ask for more. The size
    // is cast to a signed type before 1 is taken off, so it cannot wrap round.
    if (index < static_cast<long>(list.data.size()) - 1) return;
    // Raised before the request goes out, so another fill of the last row cannot ask for the same
    // page again.
    isWaitingForMoreMembers = true;
    ChatController::instance->FetchMoreRoomMembers();
}

// --- The panel

void ChatRoomView::OnCreate() {
    for (size_t index = 0; index < tabs.size(); ++index) {
        tabs[index]->onClick.Connect(this, [this, index] { OnClickTabElement(static_cast<int>(index)); });
    }
    members.membersPerPage = membersPerPage;
    members.isPaged = true;
}

void ChatRoomView::Open() {
    ChatView* view = Window();
    // Makes the call below select the first tab again, even if that tab was open when the panel
    // was last used.
    currentTabIndexSelected = -1;
    OnClickTabElement(0);
    // The exchange reads the old flag and sets it in one step, so the three lists are set up once
    // and reused by later rooms.
    if (!std::exchange(isMembersScrollInstantiated, true)) {
        members.Initiate(ladiesListPanel, this);
        muted.Initiate(mutedLadiesPanel, this);
        banned.Initiate(bannedLadiesPanel, this);
    }
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    // A guild room shows a plain header in place of the tabs. The members list is the one on
    // screen then, as the first tab was selected above.
    const bool isClub = room && room->type == ChatRoomData::RoomType::Guild;
    goTabsParent->SetActive(!isClub);
    goLadiesTextHeader->SetActive(isClub);
    if (view) view->mainChatView->node->SetActive(true);
    // A room opens on its messages; the members part waits for OpenRoomView.
    roomView->SetActive(false);
    node->SetActive(true);
}

void ChatRoomView::OpenRoomView() {
    roomView->SetActive(true);
}

void ChatRoomView::OnBackClick() {
    if (ChatView* view = Window()) view->mainChatView->node->SetActive(true);
    roomView->SetActive(false);
}

void ChatRoomView::Close() {
    node->SetActive(false);
}

void ChatRoomView::OnClickTabElement(int tabIndex) {
    if (tabIndex == currentTabIndexSelected) return;
    // The underline stands under the first tab as a room opens, and slides to any other.
    tabUnderline->MoveTabSelection(tabs.at(size_t(tabIndex))->node,
                                   currentTabIndexSelected < 0 ? 0 : ChatView::TabUnderlineSeconds);
    currentTabIndexSelected = tabIndex;
    // The text is shared with the rest of the window, so one left by another list is cleared here.
    if (ChatView* view = Window()) view->SetEmptyListText(false);
    ladiesListPanel->node->SetActive(tabIndex == 0);
    mutedLadiesPanel->node->SetActive(tabIndex == 1);
    bannedLadiesPanel->node->SetActive(tabIndex == 2);
}

void ChatRoomView::ReloadRoomMembers(std::vector<ChatRoomMemberPtr> roomMembers) {
    members.ClearData();
    members.Append(std::move(roomMembers));
    members.ReloadData();
}

void ChatRoomView::AddRoomMembers(std::vector<ChatRoomMemberPtr> roomMembers) {
    members.Append(std::move(roomMembers));
    // Lowered before the reload, because the reload can fill the last row again and that fill may
    // need to ask for the next page.
    members.isWaitingForMoreMembers = false;
    members.ReloadFromCurrentPosition();
}

void ChatRoomView::RemoveRoomMember(const std::string& removedMemberId) {
    members.RemoveMember(removedMemberId);
    // After a removal another record is last, and filling it may ask for more members.
    members.isWaitingForMoreMembers = false;
    members.ReloadFromCurrentPosition();
}

// The status is written into records shared with ChatStaticData, so it changes there too.
// ChatRoomMemberView picks the unmute button by it, which is why it is set before the reload.
void ChatRoomView::ReloadMutedRoomMembers() {
    muted.ClearData();
    for (const ChatRoomMemberPtr& member : ChatStaticData.mutedRoomMembers)
        member->status = ChatRoomMemberData::MuteListed;
    // The vector is copied, not moved, so the store keeps its own list.
    muted.Append(ChatStaticData.mutedRoomMembers);
    muted.ReloadData();
}

// Works like the muted list, with the status that brings up the unban button.
void ChatRoomView::ReloadBannedRoomMembers() {
    banned.ClearData();
    for (const ChatRoomMemberPtr& member : ChatStaticData.bannedRoomMembers)
        member->status = ChatRoomMemberData::BanListed;
    banned.Append(ChatStaticData.bannedRoomMembers);
    banned.ReloadData();
}

// Searches just what has been loaded, so a member on a page not yet fetched gives null.
ChatRoomMemberPtr ChatRoomView::GetAnyChatRoomMemberData(const std::string& chatUserId) const {
    if (ChatRoomMemberPtr member = members.GetChatRoomMemberData(chatUserId)) return member;
    if (ChatRoomMemberPtr member = muted.GetChatRoomMemberData(chatUserId)) return member;
    return banned.GetChatRoomMemberData(chatUserId);
}

void ChatRoomView::OpenRoomMemberOptionsMenu(ChatRoomMemberView& memberView) {
    if (ChatView* view = Window()) view->chatOptionsMenu->OpenRoomMemberOptions(memberView);
}

} // namespace velmora

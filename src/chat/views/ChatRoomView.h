#pragma once

#include <vector>

#include "chat/model/ChatRoomMemberData.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

class ChatRoomMemberView;
class ChatRoomView;

/// One list of the members panel. The members list is paged; the mute and ban lists come whole.
class ChatRoomMembersScrollController {
public:
    void Initiate(ListView* list, ChatRoomView* panel);
    void ClearData();
    void Append(std::vector<ChatRoomMemberPtr> records);
    void ReloadData();
    void ReloadFromCurrentPosition();
    ChatRoomMemberPtr GetChatRoomMemberData(const std::string& chatUserId) const;
    bool RemoveMember(const std::string& chatUserId);

    int membersPerPage = 20;
    int startIndex = 0;
    int page = 0;
    int addedMembersCount = 0;
    bool isWaitingForMoreMembers = false;
    bool hasMoreMembers = false;
    bool isPaged = false;

private:
    void Fill(ChatRoomMemberView& row, ChatRoomMemberPtr& member);

    RecycledListController<ChatRoomMemberPtr> list;
    ChatRoomView* roomViewController = nullptr;
    bool isInitiated = false;
};

/// The room's members, muted ladies and banned ladies, each a tab, shown in place of the messages.
class ChatRoomView : public Component {
public:
    void Open();
    void OpenRoomView();
    void OnBackClick();
    void Close();
    void OnClickTabElement(int tabIndex);

    void ReloadRoomMembers(std::vector<ChatRoomMemberPtr> roomMembers);
    void AddRoomMembers(std::vector<ChatRoomMemberPtr> roomMembers);
    void RemoveRoomMember(const std::string& removedMemberId);
    void SetRoomMoreMemberAvailable(bool hasMoreMembers) { members.hasMoreMembers = hasMoreMembers; }
    void ReloadMutedRoomMembers();
    void ReloadBannedRoomMembers();
    /// The member with that id from the members, else the muted, else the banned list.
    ChatRoomMemberPtr GetAnyChatRoomMemberData(const std::string& chatUserId) const;
    void OpenRoomMemberOptionsMenu(ChatRoomMemberView& memberView);

    ChatRoomMembersScrollController members;
    ChatRoomMembersScrollController muted;
    ChatRoomMembersScrollController banned;
    PROPERTY(int, membersPerPage, 20);
    int currentTabIndexSelected = -1;

private:
    void OnCreate() override;

    PIECE(Node, roomView);
    PIECE(Node, goTabsParent);
    PIECE(Node, goLadiesTextHeader);
    PIECES(Button, tabs);
    PIECE(CutoutTabSelection, tabUnderline);
    PIECE(ListView, ladiesListPanel);
    PIECE(ListView, mutedLadiesPanel);
    PIECE(ListView, bannedLadiesPanel);
    bool isMembersScrollInstantiated = false;
};

} // namespace velmora

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "chat/model/ChatStaticData.h"
#include "engine/scene/Component.h"

namespace velmora {

class ChatView;
class ChatJoinedRoomView;
class ChatPersonalConvView;
class SocketConnection;

/// The chat's one connection to its server, its requests and its events, and the unread counts of the footer.
class ChatController : public Component {
public:
    static constexpr char kWindowTemplate[] = "Prefabs/Chat/ChatWindow";
    static constexpr char kProjectCode[] = "vl";
    static constexpr double kConnectionWaitStep = 2;
    static constexpr int kConnectionWaitSteps = 5;

    static inline Ref<ChatController> instance;

    /// The open window, or none; a window is stored only while none is.
    ChatView* GetChatView() const;
    void SetChatView(ChatView* view);

    /// Replaces the current connection, whatever its state, with a new one that carries the current credentials.
    void Connect();
    /// Ends the connection in any state, so that nothing of this session arrives any more.
    void CloseChatConnection();
    void OnSceneUnload();
    bool IsSocketConnected() const;
    bool IsChatReady() const;
    /// The events of the connection, in the order they are registered.
    static const std::vector<std::string>& ServerEvents();

    void OnClickOpenChat();
    /// Waits for the connection that was just made, and tells her when none comes.
    void StartConnectionWait();
    void LoadChatView();
    void OnCloseChatListener();
    void ClearAllEvents();
    void SetActiveChatObjects(bool areActive);
    void OnClickHome();
    void OnClickAllRooms();
    void OnClickOpenLeftPanel();
    void OnClickOpenRoom(ChatJoinedRoomView& view);
    void OpenRoom(const ChatRoomPtr& roomData);
    void ResetRoomNotifications(const std::string& roomId);

    void OnClickOpenPersonalConversationsPanel(bool openChat = false);
    void OnClickOpenPersonalConversation(ChatPersonalConvView& view);
    void OnClickOpenPersonalConversation(const ChatConversationPtr& conversation);
    void OpenPersonalConversation(const ChatConversationPtr& conversation);
    void FetchPersonalConversationsList();
    void ResetPersonalChatNotifications(const std::string& personalId);

    void FetchRoomMessages();
    void FetchMoreRoomMessages();
    void FetchPersonalChatMessages();
    void FetchPersonalChatMoreMessages();
    void FetchRoomMembers();
    void FetchMoreRoomMembers();
    void FetchBanList();
    void FetchMuteList();
    void FetchJoinedRooms();
    void RefreshMembers();

    void OnClickSendMessage(const std::string& inputText);
    void OnClickSearchUserForNewPersonalConversation(const std::string& nickname);
    /// More than two letters, in any script.
    static bool IsSearchableNickname(std::string_view nickname);
    void OnClickOpenSearchNewConversation();
    void OnClickCloseSearchNewConversation();
    void StartPersonalChat(const std::string& withUserId, const std::string& message = {});
    void CheckUser(const std::string& id, const std::string& name);
    void OnClickIgnoreUser(const ChatConversationPtr& conversation);
    void OnClickUnignoreUser(const std::string& userId);
    void OnClickReportUser(const ChatConversationPtr& conversation);
    void OnClickDeletePersonalChat(const ChatConversationPtr& conversation);

    void OnClickCreateNewRoom();
    void OnClickEditRoom();
    void OnClickDeleteRoom();
    void OnClickJoinRoom(const std::string& roomId);
    void OnClickLeaveRoom();
    void OnClickSearchRoomByTitle(const std::string& title);
    void OnClickMuteRoom();
    void OnClickUnmuteRoom();

    void OnClickBanMember(const ChatUserData& user);
    void OnClickUnbanMember(const std::string& userId);
    void OnClickMuteMember(const ChatUserData& user);
    void OnClickUnmuteMember(const std::string& userId);
    void OnClickPromoteToModerator(const ChatUserData& user);
    void OnClickDemoteToMember(const ChatUserData& user);

    void GetPartyInvitationsInfo();
    bool CanSendInvitation(const std::string& ladyId) const;
    void OnClickInviteToParty(const std::string& userId);

    /// The number of conversations and rooms with unread messages.
    int UnreadCount() const;
    void UpdateChatNotificationsCount();
    /// Unread messages of the club's room, once the joined rooms have named it.
    int ClubRoomUnread() const;
    void ReportClubRoomUnread() const;

    bool isChatOpened = false;
    bool isAuthenticated = false;
    bool isSuggestedRoomsEventEmitted = false;
    std::map<std::string, int> personalNotifications;
    std::map<std::string, int> roomsNotifications;
    Action OnOpenChatAction;
    Action OnCloseChatAction;
    Action OnFetchUserCheckDone;
    Callback<ChatConversationPtr> OnNewPersonalStartedDone;
    Callback<std::string> OnPersonalAlreadyStarted;
    Action OnDeleteConversationDone;
    Action OnIgnoreConversationDone;
    Action OnFetchPersonalConversationsDone;
    Action OnSearchRoomsByTitleDone;
    bool canInviteToParty = false;
    std::vector<int> invitedLadies;

    /// How many times the current connection's handshake has been asked for, for tests and the debugger.
    int authRequestCount = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FetchMessagePage(const std::string& event, const std::string& idKey, const std::string& id, bool isNextPage);
    void Emit(const std::string& event);
    void Emit(const std::string& event, Json::Object payload);
    void DropConnection();
    void Register();
    void Handle(const std::string& event, const Json& payload);
    Routine WaitForConnection();
    void OnConnectionFailed();
    void AddToBadge();
    void UpdateTabDots();
    void HandleAuthSuccess();
    void HandlePersonalNotifications(const Json& notifications);
    void HandleRoomNotifications(const Json& payload);
    void HandleConversationsPage(const Json& payload);
    void HandleNewPersonalStarted(const Json& payload);
    void HandleNewPersonalMessage(const Json& payload);
    void HandleNewRoomMessage(const Json& payload);
    void HandleRoomMessages(const Json& payload, bool isFirstPage);
    void HandlePersonalMessages(const Json& payload, bool isFirstPage);
    void HandleRoomJoined(const Json& payload);
    void HandleUserJoinedRoom(const Json& payload);
    void HandleUserLeftRoom(const Json& payload);
    void HandleRoomUpdated(const Json& payload);
    void HandleJoinedRooms(const Json& payload);
    void HandleMembers(const Json& payload, bool isFirstPage);
    void HandleBan(const Json& payload);
    void HandleRoomMuted(const Json& payload);
    bool IsOpenRoom(const Json& payload) const;
    void SendMemberEvent(const std::string& event, const std::string& userId);

    Ref<ChatView> chatView;
    std::shared_ptr<SocketConnection> socketManager;
    /// Owns the connection's listeners, so that dropping it silences them all.
    Lifetime connection;
    Lifetime partyRequests;
    RoutineHandle connectionWait;
    Action onJoinedRoomsFetchedDone;
    std::map<std::string, std::function<void(const Json&)>> handlers;
};

} // namespace velmora

/*
 * Keeps one socket to the game server alive across reconnections. GetSocketConnectionData asks for
 * an address, OnConnectionData hands it to Connect, and Connect opens a socket whose listeners
 * belong to `attempt`, so renewing that cuts off whatever came before. Rooms move between two
 * sets: joinedRooms while the socket is up, roomsToRejoin from a disconnect until the next
 * connect. Events go to one handler per group, and Connect clears them, so screens must subscribe
 * after it.
 */
#include "core/net/GameSocketManager.h"

#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "platform/Platform.h"
#include "platform/net/SocketClient.h"

namespace velmora {

void GameSocketManager::GetSocketConnectionData() {
    // One that a long pause left open would take subscriptions meanwhile, and lose them when it is replaced.
    DropConnection();
    WebCom::instance->Request(&attempt, "socket/get/connectiondata", {},
                              [this](const Json& answer) { OnConnectionData(answer); });
}

void GameSocketManager::OnConnectionData(const Json& answer) {
    if (answer.TryGetInt("status") != 0 && answer.Has("data")) {
        Connect(answer["data"]);
    } else {
        ShowMessage(answer);
    }
}

void GameSocketManager::Connect(const Json& data) {
    const std::string address = data.TryGetString("serverAddress");
    // Without an address nothing is opened, and the earlier connection is already closed by then.
    if (address.empty()) return;

    DropConnection();
    // Called by hand, since DropConnection has just silenced the old socket's own signal. With "a"
    // joined and "b" waiting, both now wait in roomsToRejoin and are joined at the next connect.
    OnDisconnect();
    subscribedEvents.clear();
    socketManager = Platform::Current().sockets.Create({.url = address + "/socket.io/",
                                                        .query = {{"userRoom", data.TryGetString("userRoom")},
                                                                  {"joinedRooms", data.TryGetString("globalRoom")},
                                                                  {"ladyId", data.TryGetString("ladyId")},
                                                                  {"token", data.TryGetString("token")}}});
    socketManager->onConnect.Connect(&attempt, [this] { OnConnect(); });
    socketManager->onDisconnect.Connect(&attempt, [this] { OnDisconnect(); });
    socketManager->onError.Connect(&attempt, [this](const std::string& message) { OnError(message); });
    socketManager->onEvent.Connect(&attempt,
                                   [this](const std::string& name, const Json& payload) { OnEvent(name, payload); });
    socketManager->Open();
}

// The rooms go too: they are those of the lady who leaves, and whoever signs in next must not be joined to them.
void GameSocketManager::CloseConnection() {
    DropConnection();
    OnLateConnectActions.clear();
    joinedRooms.clear();
    roomsToRejoin.clear();
}

void GameSocketManager::DropConnection() {
    // Comes before Close, so that the disconnect this causes does not reach OnDisconnect, and an
    // answer still on its way cannot open a socket later.
    attempt.Renew();
    if (!socketManager) return;
    try {
        socketManager->Close();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("Game socket closing", "Failed to close", error.what());
        Log::Error("Failed to close the game socket: {}", error.what());
    }
}

bool GameSocketManager::IsConnected() const {
    // The socket object stays after a close, so its presence alone does not mean a connection.
    return socketManager && socketManager->IsOpen();
}

void GameSocketManager::WhenConnected(Action action) {
    if (IsConnected()) {
        action();
    } else {
        OnLateConnectActions.push_back(std::move(action));
    }
}

void GameSocketManager::OnConnect() {
    // The set is taken out first, because JoinSocketRoom erases from roomsToRejoin and would break
    // a loop over it. Rooms come before the waiting actions, which can thus count on them.
    for (const std::string& room : std::exchange(roomsToRejoin, {})) JoinSocketRoom(room);
    for (const Action& action : std::exchange(OnLateConnectActions, {})) Guarded("game socket connect", action);
}

void GameSocketManager::OnDisconnect() {
    // merge leaves behind the names that the target already has, hence the clear after it.
    roomsToRejoin.merge(joinedRooms);
    joinedRooms.clear();
}

void GameSocketManager::OnError(const std::string& message) {
    const bool isOffline = !Platform::Current().device.IsNetworkReachable();
    AnalyticsManager::LogException("Game Socket Manager", isOffline ? "No Internet Connection" : "Error", message);
    Log::Info("{}Event Error: {}", isOffline ? "No Internet Connection - " : "", message);
}

void GameSocketManager::OnEvent(const std::string& eventName, const Json& payload) {
    // Collected first, since a handler may change the subscriptions.
    std::vector<Handler> handlers;
    // An event that two groups subscribe to reaches both handlers, in the order of the
    // enumeration.
    for (const auto& [group, events] : subscribedEvents) {
        if (const auto found = events.find(eventName); found != events.end()) handlers.push_back(found->second);
    }
    for (const Handler& handler : handlers) Guarded(eventName, [&] { handler(payload); });
}

void GameSocketManager::JoinSocketRoom(const std::string& roomName) {
    // Without a socket the call is dropped and the room is not remembered; WhenConnected is the
    // way to join later.
    if (!socketManager) return;
    roomsToRejoin.erase(roomName);
    joinedRooms.insert(roomName);
    socketManager->Emit("join.room", {roomName});
}

void GameSocketManager::LeaveSocketRoom(const std::string& roomName) {
    if (!socketManager) return;
    // Erased from both sets, or a later connect would join the room again.
    roomsToRejoin.erase(roomName);
    joinedRooms.erase(roomName);
    socketManager->Emit("leave.room", {roomName});
}

void GameSocketManager::SubscribeToEvent(const std::string& eventName, Handler handler, SubscribedEventType group) {
    if (!socketManager) return;
    Handler& subscribed = subscribedEvents[group][eventName];
    // A second handler for the same event and group is ignored while the first one's owner lives;
    // after that, the new one takes the entry.
    if (!subscribed) subscribed = std::move(handler);
}

void GameSocketManager::UnsubscribeToEvent(const std::string& eventName, SubscribedEventType group) {
    const auto silence = [this](const std::string& name) {
        for (auto& [anyGroup, events] : subscribedEvents) events.erase(name);
    };
    if (!eventName.empty()) return silence(eventName);
    // The group's map is taken out first, since silence erases from every group, this one
    // included. If Guild and Party both have "x", clearing Guild silences Party's "x" as well.
    for (const auto& [name, handler] : std::exchange(subscribedEvents[group], {})) silence(name);
}

void GameSocketManager::SubscribePageantEvent(const std::string& eventName, Handler handler) {
    SubscribeToEvent(eventName, std::move(handler), SubscribedEventType::BeautyPageant);
}

void GameSocketManager::UnsubscribePageantEvents(const std::string& eventName) {
    UnsubscribeToEvent(eventName, SubscribedEventType::BeautyPageant);
}

void GameSocketManager::SubscribeGuildEvent(const std::string& eventName, Handler handler) {
    SubscribeToEvent(eventName, std::move(handler), SubscribedEventType::Guild);
}

void GameSocketManager::UnsubscribeGuildEvents(const std::string& eventName) {
    UnsubscribeToEvent(eventName, SubscribedEventType::Guild);
}

void GameSocketManager::SubscribePartyEvent(const std::string& eventName, Handler handler) {
    SubscribeToEvent(eventName, std::move(handler), SubscribedEventType::Party);
}

void GameSocketManager::UnsubscribePartyEvents(const std::string& eventName) {
    UnsubscribeToEvent(eventName, SubscribedEventType::Party);
}

} // namespace velmora

#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"

namespace velmora {

class SocketConnection;

/// The live connection to the game server: its rooms, and its events in groups that a screen can drop at once.
class GameSocketManager : public Tracked {
public:
    enum class SubscribedEventType { Initial, Global, Guild, BeautyPageant, Party };
    using Handler = Callback<Json>;

    static inline Ref<GameSocketManager> Instance;

    /// Asks where to connect and does so, in place of an earlier connection and its subscriptions.
    void GetSocketConnectionData();
    /// Closes in any state, for good.
    void CloseConnection();
    bool IsConnected() const;

    /// Runs the action now when connected, and otherwise at the next connect.
    void WhenConnected(Action action);

    /// A room is joined again after every reconnection, until it is left.
    void JoinSocketRoom(const std::string& roomName);
    void LeaveSocketRoom(const std::string& roomName);

    /// Within a group, an event's first handler stays for as long as its owner lives.
    void SubscribeToEvent(const std::string& eventName, Handler handler, SubscribedEventType group);
    void SubscribePageantEvent(const std::string& eventName, Handler handler);
    void SubscribeGuildEvent(const std::string& eventName, Handler handler);
    void SubscribePartyEvent(const std::string& eventName, Handler handler);

    /// Silences the event for every group. An empty name stands for all the events of `group`.
    void UnsubscribeToEvent(const std::string& eventName, SubscribedEventType group);
    void UnsubscribePageantEvents(const std::string& eventName = {});
    void UnsubscribeGuildEvents(const std::string& eventName = {});
    void UnsubscribePartyEvents(const std::string& eventName = {});

    /// Run once, in order, at the next connect.
    std::vector<Action> OnLateConnectActions;

private:
    void OnConnectionData(const Json& answer);
    void Connect(const Json& data);
    void DropConnection();
    void OnConnect();
    void OnDisconnect();
    void OnError(const std::string& message);
    void OnEvent(const std::string& eventName, const Json& payload);

    std::shared_ptr<SocketConnection> socketManager;
    /// Owns the request for connection data and the connection's listeners, so that closing silences them all.
    Lifetime attempt;
    std::set<std::string> joinedRooms;
    std::set<std::string> roomsToRejoin;
    std::map<SubscribedEventType, std::map<std::string, Handler>> subscribedEvents;
};

} // namespace velmora

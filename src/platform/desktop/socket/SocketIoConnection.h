#pragma once

#include <deque>
#include <memory>
#include <random>

#include "platform/Clock.h"
#include "platform/desktop/socket/WebSocket.h"
#include "platform/net/SocketClient.h"

namespace velmora {

/// The socket.io protocol over one WebSocket after another, timed by the game's clock.
class SocketIoConnection : public SocketConnection, public std::enable_shared_from_this<SocketIoConnection> {
public:
    SocketIoConnection(const SocketOptions& options, Clock& clock, std::shared_ptr<WebSocketThread> network,
                       unsigned jitterSeed);
    ~SocketIoConnection() override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override { return state == State::Open; }
    void Emit(const std::string& event, std::vector<Json> arguments) override;

    void Poll();
    void Sync();
    bool NeedsSync() const { return needsSync; }
    bool IsBusy() const;

private:
    enum class State { Closed, Connecting, Open, WaitingToRetry };

    void Connect();
    void Handle(const SocketIoPacket& packet);
    void OnConnected();
    void OnDeadline();
    void Retry(const std::string& cause);
    /// Lets go of the WebSocket, and returns whether the connection had been open.
    bool Leave(State next);
    double NextDelay();

    std::optional<SocketAddress> address;
    Clock& clock;
    std::shared_ptr<WebSocketThread> network;
    std::shared_ptr<WebSocket> socket;
    std::mt19937 jitter;

    State state = State::Closed;
    /// When the handshake, the silence or the wait has lasted too long, as the state has it.
    double deadline = 0;
    double silenceLimit = 0;
    int failureCount = 0;
    std::deque<std::string> unsent;
    bool needsSync = false;
};

} // namespace velmora

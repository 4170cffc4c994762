#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Wakeup.h"
#include "platform/net/SocketIoPacket.h"

namespace velmora {

/// One WebSocket, worked by a background thread and used from the main one.
class WebSocket {
public:
    struct Incoming {
        /// Then `text` is the cause, and nothing follows.
        bool isEnd = false;
        std::string text;
    };

    virtual ~WebSocket() = default;

    virtual void Send(std::string text) = 0;
    /// Sends what is queued and says goodbye. Nothing else releases a socket whose peer stays connected.
    virtual void Close() = 0;
    virtual std::optional<Incoming> Receive() = 0;
    virtual bool HasIncoming() const = 0;

    /// See `SocketClient::Sync`.
    virtual void Sync() = 0;
    virtual bool IsSyncing() const = 0;
};

/// The thread that works the WebSockets, which must not outlive it.
class WebSocketThread {
public:
    explicit WebSocketThread(std::shared_ptr<Wakeup> wakeup);
    ~WebSocketThread();

    /// Certificates are checked against the system's authorities and the host's name.
    std::shared_ptr<WebSocket> Connect(const SocketAddress& address);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/Signal.h"

namespace velmora {

struct SocketOptions {
    /// An http, https, ws or wss address with its path, which is usually "/socket.io/".
    std::string url;
    /// Sent with every handshake, in this order.
    std::vector<std::pair<std::string, std::string>> query = {};
};

/// A socket.io connection, which reconnects by itself from `Open` until `Close`. Its signals fire in `Poll`, and it
/// may be closed or destroyed from inside them.
class SocketConnection {
public:
    /// Closes without a signal.
    virtual ~SocketConnection() = default;

    virtual void Open() = 0;
    /// Works in any state; an open connection signals `onDisconnect` before this returns.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    /// Events emitted while it is connecting or reconnecting go out once it is open; when closed they are dropped.
    virtual void Emit(const std::string& event, std::vector<Json> arguments = {}) = 0;

    Signal<> onConnect;
    Signal<> onDisconnect;
    /// A failed attempt or a broken connection, with its cause.
    Signal<std::string> onError;
    /// The event's name and its first argument, which is null when it has none.
    Signal<std::string, Json> onEvent;
};

/// Makes socket.io connections and keeps them going.
class SocketClient {
public:
    virtual ~SocketClient() = default;

    /// The connection waits for `Open`.
    virtual std::shared_ptr<SocketConnection> Create(SocketOptions options) = 0;

    /// Stays busy until each open connection's server has read all that was emitted, and what it has sent is here.
    virtual void Sync() = 0;
    /// Whether a connection has opened or emitted since the last `Sync`, so that its server may be replying.
    virtual bool NeedsSync() const { return false; }

    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

} // namespace velmora

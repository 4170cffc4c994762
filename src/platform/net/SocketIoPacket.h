#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "platform/net/SocketClient.h"

namespace velmora {

/// One WebSocket message of Engine.IO 4, with the socket.io packet inside it.
struct SocketIoPacket {
    /// `Ignored` is what the game has no use for: acknowledgements, binary events, other namespaces.
    enum class Kind { Malformed, Ignored, Open, Close, Ping, Connected, ConnectError, Disconnected, Event };

    static constexpr const char* kPong = "3";
    static constexpr const char* kConnect = "40";
    static constexpr const char* kDisconnect = "41";

    static SocketIoPacket Parse(std::string_view message);
    static std::string EncodeEvent(const std::string& event, std::vector<Json> arguments);

    Kind kind = Kind::Malformed;
    /// The event's name, or why the server refused the connection.
    std::string text = {};
    /// The event's first argument.
    Json payload = nullptr;
    /// Of `Open`: the seconds without a ping after which the server counts as gone.
    double silenceLimit = 0;
};

/// Where a connection's WebSocket handshake goes.
struct SocketAddress {
    /// Nothing for an address that is not http, https, ws or wss.
    static std::optional<SocketAddress> From(const SocketOptions& options);

    bool isSecure = false;
    std::string host;
    std::string port;
    /// Host and port as they were written, for the "Host" header.
    std::string authority;
    /// The path and the query.
    std::string target;
};

} // namespace velmora

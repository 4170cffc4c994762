/*
 * Translates between socket.io messages and SocketIoPacket, and turns connection options into a
 * handshake address. Parse reads the Engine.IO digit and passes what follows a 4 to ParseMessage,
 * which reads the socket.io digit: 42["hi",5] becomes an Event named "hi" with the payload 5. An
 * empty message or an unknown digit comes back as Malformed, the default kind.
 */
#include "platform/net/SocketIoPacket.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {

namespace {

using Kind = SocketIoPacket::Kind;

SocketIoPacket ParseOpen(const Json& handshake) {
    const double interval = handshake.TryGetDouble("pingInterval");
    const double timeout = handshake.TryGetDouble("pingTimeout");
    if (interval <= 0 || timeout <= 0) return {};
    // The handshake gives milliseconds: 25000 and 20000 make a limit of 45 seconds.
    return {.kind = Kind::Open, .silenceLimit = (interval + timeout) / 1000};
}

// The first item must be a text, the event's name; 12["hi",5,6] loses its leading digits and gives
// "hi" with 5, and the 6 is dropped.
SocketIoPacket ParseEvent(std::string_view rest) {
    // Digits here ask for an acknowledgement, which the game never gives.
    rest.remove_prefix(std::min(rest.find_first_not_of("0123456789"), rest.size()));
    const Json list = Json::Parse(rest);
    const Json::List& items = list.Items();
    if (items.empty() || !items[0].IsString()) return {};
    return {Kind::Event, items[0].Text(), items.size() > 1 ? items[1] : Json(nullptr)};
}

SocketIoPacket ParseMessage(std::string_view message) {
    if (message.empty()) return {};
    std::string_view rest = message.substr(1);
    // "/," spells out the main namespace, which is usually left out. What still begins with a
    // slash after this, as in 2/chat,["hi"], belongs to another namespace.
    if (rest.starts_with("/,")) rest.remove_prefix(2);
    if (rest.starts_with('/')) return {Kind::Ignored};
    switch (message[0]) {
        case '0': return {Kind::Connected};
        case '1': return {Kind::Disconnected};
        case '2': return ParseEvent(rest);
        case '4': return {Kind::ConnectError, Json::Parse(rest).TryGetString("message", "The server refused")};
        case '3':
        case '5':
        case '6': return {Kind::Ignored};
        default: return {};
    }
}

} // namespace

SocketIoPacket SocketIoPacket::Parse(std::string_view message) {
    if (message.empty()) return {};
    switch (message[0]) {
        case '0': return ParseOpen(Json::Parse(message.substr(1)));
        case '1': return {Kind::Close};
        case '2': return {Kind::Ping};
        case '4': return ParseMessage(message.substr(1));
        case '3':
        case '5':
        case '6': return {Kind::Ignored};
        default: return {};
    }
}

std::string SocketIoPacket::EncodeEvent(const std::string& event, std::vector<Json> arguments) {
    arguments.insert(arguments.begin(), Json(event));
    // 4 marks an Engine.IO message and 2 a socket.io event in it; the array has to begin with the
    // event's name.
    return "42" + Json(std::move(arguments)).Serialize();
}

std::optional<SocketAddress> SocketAddress::From(const SocketOptions& options) {
    const std::string& url = options.url;
    const size_t schemeEnd = url.find("://");
    // A space or a line break would end the request's target or a header line early, so the
    // address must be visible ASCII throughout.
    const bool isPrintable = std::ranges::all_of(url, [](char letter) { return letter > ' ' && letter <= '~'; });
    if (schemeEnd == std::string::npos || !isPrintable) return std::nullopt;

    SocketAddress address;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    address.isSecure = scheme == "https" || scheme == "wss";
    if (!address.isSecure && scheme != "http" && scheme != "ws") return std::nullopt;

    const std::string rest = url.substr(schemeEnd + 3);
    address.authority = rest.substr(0, rest.find_first_of("/?"));
    const size_t colon = address.authority.rfind(':');
    // An IPv6 address has colons of its own: "[::1]" ends with its bracket and so has no port,
    // while "[::1]:81" has port 81.
    const bool hasPort = colon != std::string::npos && !address.authority.ends_with(']');
    address.host = hasPort ? address.authority.substr(0, colon) : address.authority;
    address.port = hasPort ? address.authority.substr(colon + 1) : address.isSecure ? "443" : "80";
    // The brackets stay in `authority`, but the bare host is "::1".
    std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
    if (address.host.empty() || !ParseInt(address.port)) return std::nullopt;

    address.target = rest.substr(address.authority.size());
    if (!address.target.starts_with('/')) address.target.insert(0, "/");
    address.target += Contains(address.target, "?") ? "&" : "?";
    address.target += "EIO=4&transport=websocket";
    for (const auto& [name, value] : options.query) {
        address.target += "&" + EscapeForUrl(name) + "=" + EscapeForUrl(value);
    }
    return address;
}

} // namespace velmora

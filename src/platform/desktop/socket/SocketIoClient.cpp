/*
 * Creates socket.io connections that share one network thread, and passes the per-frame calls on
 * to those still alive. It holds them weakly, so a connection goes away with its last user, and
 * Create sweeps out the expired entries.
 */
#include "platform/desktop/socket/SocketIoClient.h"

#include <algorithm>
#include <functional>

namespace velmora {

SocketIoClient::SocketIoClient(Clock& clock, std::shared_ptr<Wakeup> wakeup)
    : clock(clock), network(std::make_shared<WebSocketThread>(std::move(wakeup))) {}

std::shared_ptr<SocketConnection> SocketIoClient::Create(SocketOptions options) {
    std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
    // The clock differs from one device to the next, and repeats when it is simulated.
    const auto jitterSeed = static_cast<unsigned>(std::hash<double>{}(clock.UnixTime()) + connections.size());
    auto connection = std::make_shared<SocketIoConnection>(options, clock, network, jitterSeed);
    connections.push_back(connection);
    return connection;
}

void SocketIoClient::Sync() {
    for (const auto& weak : connections) {
        if (const auto connection = weak.lock()) connection->Sync();
    }
}

bool SocketIoClient::NeedsSync() const {
    return std::ranges::any_of(connections, [](const auto& weak) {
        const auto connection = weak.lock();
        return connection && connection->NeedsSync();
    });
}

void SocketIoClient::Poll() {
    // Handlers run inside Poll and may call Create, which changes the list, so the loop walks a
    // copy.
    for (const auto& weak : std::vector(connections)) {
        // This lock is the one share that the connection's own Poll allows for when it checks
        // whether other holders remain.
        if (const auto connection = weak.lock()) connection->Poll();
    }
}

bool SocketIoClient::IsBusy() const {
    return std::ranges::any_of(connections, [](const auto& weak) {
        const auto connection = weak.lock();
        return connection && connection->IsBusy();
    });
}

} // namespace velmora

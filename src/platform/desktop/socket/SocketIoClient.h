#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/socket/SocketIoConnection.h"

namespace velmora {

/// Keeps the socket.io connections going, for as long as their users hold them.
class SocketIoClient : public SocketClient {
public:
    SocketIoClient(Clock& clock, std::shared_ptr<Wakeup> wakeup);

    std::shared_ptr<SocketConnection> Create(SocketOptions options) override;
    void Sync() override;
    bool NeedsSync() const override;
    void Poll() override;
    bool IsBusy() const override;

private:
    Clock& clock;
    std::shared_ptr<WebSocketThread> network;
    std::vector<std::weak_ptr<SocketIoConnection>> connections;
};

} // namespace velmora

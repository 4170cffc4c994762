/*
 * Runs one socket.io connection as a state machine that Poll drives on the caller's thread.
 * Connect starts a WebSocket, Handle answers the handshake and the pings, and Retry drops the
 * socket and waits before the next try. A single deadline serves the connecting, open and waiting
 * states in turn. Messages emitted before the connection is open wait in unsent and survive
 * retries, but not Close.
 */
#include "platform/desktop/socket/SocketIoConnection.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace velmora {

namespace {

// Covers everything from the address lookup to the server's socket.io confirmation.
constexpr double kConnectTimeout = 20;
constexpr double kFirstDelay = 1;
constexpr double kLongestDelay = 5;
constexpr double kJitter = 0.5;
constexpr size_t kMaxUnsent = 256;
/// A flood of events is spread over frames.
constexpr int kMaxPacketsPerPoll = 500;

} // namespace

SocketIoConnection::SocketIoConnection(const SocketOptions& options, Clock& clock,
                                       std::shared_ptr<WebSocketThread> network, unsigned jitterSeed)
    : address(SocketAddress::From(options)), clock(clock), network(std::move(network)), jitter(jitterSeed) {}

SocketIoConnection::~SocketIoConnection() {
    Leave(State::Closed);
}

void SocketIoConnection::Open() {
    // While a retry is pending this does nothing, so calling Open again does not shorten the wait.
    if (state != State::Closed) return;
    failureCount = 0;
    Connect();
}

void SocketIoConnection::Close() {
    // The handler may drop the last outside share of this connection.
    const auto keepAlive = shared_from_this();
    if (Leave(State::Closed)) onDisconnect();
}

void SocketIoConnection::Emit(const std::string& event, std::vector<Json> arguments) {
    std::string message = SocketIoPacket::EncodeEvent(event, std::move(arguments));
    if (state == State::Open) {
        socket->Send(std::move(message));
        needsSync = true;
    } else if (state != State::Closed) {
        // The 257th waiting message pushes out the oldest.
        if (unsent.size() == kMaxUnsent) unsent.pop_front();
        unsent.push_back(std::move(message));
    }
}

void SocketIoConnection::Poll() {
    // Connect leaves the socket null for an unusable address; the error is raised here so that it
    // reaches the handler from Poll, not from within Open.
    if (state == State::Connecting && !address) {
        Leave(State::Closed);
        onError("The socket's address is not an http, https, ws or wss address");
        return;
    }
    // The caller holds one share; when it is the last, a handler has dropped this connection.
    for (int count = 0; socket && weak_from_this().use_count() > 1 && count < kMaxPacketsPerPoll; ++count) {
        const auto incoming = socket->Receive();
        if (!incoming) break;
        if (incoming->isEnd) return Retry(incoming->text);
        Handle(SocketIoPacket::Parse(incoming->text));
    }
    if (state != State::Closed && clock.Now() >= deadline) OnDeadline();
}

void SocketIoConnection::Sync() {
    needsSync = false;
    if (state == State::Open) socket->Sync();
}

// While connecting, a queued message means that Poll has something to do, so there is nothing to
// wait for. A pending retry has no socket and does not count as busy.
bool SocketIoConnection::IsBusy() const {
    if (!socket) return false;
    return state == State::Connecting ? !socket->HasIncoming() : socket->IsSyncing();
}

void SocketIoConnection::Connect() {
    state = State::Connecting;
    deadline = clock.Now() + kConnectTimeout;
    if (address) socket = network->Connect(*address);
}

void SocketIoConnection::Handle(const SocketIoPacket& packet) {
    using Kind = SocketIoPacket::Kind;
    // Any packet proves that the server is alive, not just a ping.
    if (state == State::Open) deadline = clock.Now() + silenceLimit;
    switch (packet.kind) {
        case Kind::Open: silenceLimit = packet.silenceLimit; return socket->Send(SocketIoPacket::kConnect);
        case Kind::Ping: return socket->Send(SocketIoPacket::kPong);
        case Kind::Connected: return OnConnected();
        case Kind::Event: return onEvent(packet.text, packet.payload);
        case Kind::Close: return Retry("The server closed the connection");
        // These two are the server's decision about this client, which trying again would not change.
        case Kind::Disconnected: return Close();
        case Kind::ConnectError: Close(); return onError(packet.text);
        case Kind::Malformed: return Log::Warning("Skipped a malformed socket message");
        case Kind::Ignored: return;
    }
}

void SocketIoConnection::OnConnected() {
    needsSync = true;
    if (state != State::Connecting) return;
    state = State::Open;
    deadline = clock.Now() + silenceLimit;
    failureCount = 0;
    // The waiting messages go out before onConnect, so they precede whatever the handler emits.
    for (std::string& message : std::exchange(unsent, {})) socket->Send(std::move(message));
    onConnect();
}

void SocketIoConnection::OnDeadline() {
    if (state == State::WaitingToRetry) return Connect();
    Retry(state == State::Open ? "Ping timed out" : "Connection timed out");
}

// State and deadline are settled before the handlers run, as these may call Close or Emit. A
// message emitted from onDisconnect is queued for the next connection.
void SocketIoConnection::Retry(const std::string& cause) {
    const bool wasOpen = Leave(State::WaitingToRetry);
    deadline = clock.Now() + NextDelay();
    if (wasOpen) onDisconnect();
    onError(cause);
}

bool SocketIoConnection::Leave(State next) {
    const bool wasOpen = std::exchange(state, next) == State::Open;
    if (next == State::Closed) unsent.clear();
    // Clearing the member first means that no later step can use the socket being left.
    if (const auto left = std::exchange(socket, nullptr)) {
        if (wasOpen) left->Send(SocketIoPacket::kDisconnect);
        left->Close();
    }
    return wasOpen;
}

// The base delays are 1, 2, 4 and then 5 seconds, where the count stops growing. Jitter scales
// them by 0.5 to 1.5 under the same cap, so the third falls between 2 and 5 seconds. It keeps
// clients that lost the same server from returning in step.
double SocketIoConnection::NextDelay() {
    const double doubled = std::min(std::ldexp(kFirstDelay, failureCount), kLongestDelay);
    if (doubled < kLongestDelay) ++failureCount;
    std::uniform_real_distribution spread(1 - kJitter, 1 + kJitter);
    return std::min(doubled * spread(jitter), kLongestDelay);
}

} // namespace velmora

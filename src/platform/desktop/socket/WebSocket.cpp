/*
 * Runs WebSockets on one background thread with Boost.Beast. Calls from the main thread are posted
 * to that thread, which resolves, connects, optionally does the TLS handshake, upgrades, and then
 * reads and writes until End. Received messages return through a locked inbox, and the wakeup
 * tells the main thread to look. Outgoing texts, pings and the goodbye share one queue, which
 * keeps them in order and lets one write run at a time.
 */
#include "platform/desktop/socket/WebSocket.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <thread>

namespace velmora {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;
using SecureLayer = beast::ssl_stream<Tcp::socket>;

// Covers both sending what is still queued and the closing handshake.
constexpr auto kGoodbyeLimit = std::chrono::milliseconds(500);
/// A server may answer a ping before it has handled the messages ahead of it, but not two in a row.
constexpr int kSyncRoundTrips = 2;

// Pending operations and posted calls each hold a share of the socket, so it outlives its user
// until the last of them has finished.
template <class Layer>
class BeastWebSocket : public WebSocket, public std::enable_shared_from_this<BeastWebSocket<Layer>> {
public:
    // The extra arguments are the TLS context for a secure layer and nothing for a plain one.
    template <class... LayerArguments>
    BeastWebSocket(SocketAddress address, std::shared_ptr<Wakeup> wakeup, asio::io_context& io,
                   LayerArguments&... layerArguments)
        : address(std::move(address)),
          wakeup(std::move(wakeup)),
          io(io),
          resolver(io),
          goodbyeTimer(io),
          stream(io, layerArguments...) {}

    // Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
    // object.
    void Start() {
        Post([this] { resolver.async_resolve(address.host, address.port, Then(&BeastWebSocket::OnResolved)); });
    }

    void Send(std::string text) override {
        Post([this, text = std::move(text)] { Enqueue({Outgoing::Kind::Text, text}); });
    }

    void Close() override {
        Post([this] {
            // Before the upgrade there is no one to say goodbye to, so queued messages are
            // dropped.
            if (!isOpen) return End("Closed");
            Enqueue({Outgoing::Kind::Goodbye});
            goodbyeTimer.expires_after(kGoodbyeLimit);
            // The error is ignored because a cancelled wait also lands here, and End does nothing
            // the second time.
            goodbyeTimer.async_wait([self = this->shared_from_this()](Error) { self->End("Closed"); });
        });
    }

    std::optional<Incoming> Receive() override {
        const std::lock_guard lock(mutex);
        if (inbox.empty()) return std::nullopt;
        Incoming first = std::move(inbox.front());
        inbox.pop_front();
        return first;
    }

    bool HasIncoming() const override {
        const std::lock_guard lock(mutex);
        return !inbox.empty();
    }

    void Sync() override {
        // Only the call that finds the count at 0 sends a ping; OnPong sends the rest one by one.
        // Two calls in a row raise the count to 4 and still leave one ping in flight. Pings queue
        // behind earlier texts, so their pongs tell that the server has got that far.
        if (awaitedPongs.fetch_add(kSyncRoundTrips) == 0) Post([this] { Enqueue({Outgoing::Kind::Ping}); });
    }

    // Without the second test, a connection lost before its pongs arrived would seem to be syncing
    // forever.
    bool IsSyncing() const override { return awaitedPongs > 0 && !hasEnded; }

private:
    struct Outgoing {
        enum class Kind { Text, Ping, Goodbye };

        Kind kind;
        std::string text;
    };

    template <class Function>
    void Post(Function function) {
        asio::post(io, [self = this->shared_from_this(), function = std::move(function)] { function(); });
    }

    /// A completion handler that goes on with `step`, or ends the socket on an error.
    template <class... Results>
    auto Then(void (BeastWebSocket::*step)(Results...)) {
        // The trailing pack swallows results that the step does not want, such as byte counts. A
        // success that arrives after End is dropped by the second test.
        return [self = this->shared_from_this(), step](Error error, Results... results, auto...) {
            if (error) self->End(error.message());
            if (!self->hasEnded) (self.get()->*step)(results...);
        };
    }

    Tcp::socket& Socket() { return beast::get_lowest_layer(stream); }

    void OnResolved(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(Socket(), endpoints, Then(&BeastWebSocket::OnConnected));
    }

    void OnConnected() {
        Error ignored;
        // Small messages should leave at once. The connection works without this option, so a
        // failure is ignored.
        Socket().set_option(Tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Layer, SecureLayer>) {
            SecureLayer& tls = stream.next_layer();
            // Names the host in the TLS greeting, so that a server with several hosts can pick the
            // right certificate. This and the verification must be set before the handshake.
            SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&BeastWebSocket::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() { stream.async_handshake(address.authority, address.target, Then(&BeastWebSocket::OnUpgraded)); }

    void OnUpgraded() {
        isOpen = true;
        // Beast calls this from within reads, so pongs are noticed only while a read is pending.
        // It captures a bare pointer, as a share stored in the socket's own stream would keep the
        // socket alive.
        stream.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
            if (type == beast::websocket::frame_type::pong) OnPong();
        });
        Read();
        // Sends what was queued before the upgrade, when Enqueue could not start a write.
        WriteNext();
    }

    void OnPong() {
        // The first test ignores pongs that no Sync asked for, which would push the count below 0.
        if (awaitedPongs > 0 && --awaitedPongs > 0) Post([this] { Enqueue({Outgoing::Kind::Ping}); });
        wakeup->Notify();
    }

    void Read() { stream.async_read(buffer, Then(&BeastWebSocket::OnRead)); }

    void OnRead() {
        if (stream.got_text()) Hand({false, beast::buffers_to_string(buffer.data())});
        // Reads append to the buffer, so the last message must go before the next one arrives.
        // Binary messages are discarded here.
        buffer.clear();
        Read();
    }

    void Enqueue(Outgoing outgoing) {
        outbox.push_back(std::move(outgoing));
        // Once open, a non-empty queue means that a write is running and that OnWritten will carry
        // on. Starting a second one would break Beast's rule of one write at a time.
        if (isOpen && outbox.size() == 1) WriteNext();
    }

    void WriteNext() {
        if (outbox.empty()) return;
        auto done = Then(&BeastWebSocket::OnWritten);
        switch (outbox.front().kind) {
            // The buffer points into the queued text, so the message stays at the front until
            // OnWritten. Appending to a deque does not move it.
            case Outgoing::Kind::Text: return stream.async_write(asio::buffer(outbox.front().text), done);
            case Outgoing::Kind::Ping: return stream.async_ping({}, done);
            case Outgoing::Kind::Goodbye: return stream.async_close(beast::websocket::close_code::normal, done);
        }
    }

    void OnWritten() {
        outbox.pop_front();
        WriteNext();
    }

    // Cancelling and closing make the pending operations complete with errors, which releases
    // their shares of the socket. The end is handed over once, as the last message in the inbox.
    void End(std::string cause) {
        if (hasEnded) return;
        isOpen = false;
        Error ignored;
        resolver.cancel();
        goodbyeTimer.cancel();
        Socket().close(ignored);
        Hand({true, std::move(cause)});
    }

    void Hand(Incoming incoming) {
        const std::lock_guard lock(mutex);
        if (incoming.isEnd) hasEnded = true;
        inbox.push_back(std::move(incoming));
        wakeup->Notify();
    }

    const SocketAddress address;
    const std::shared_ptr<Wakeup> wakeup;
    asio::io_context& io;

    // The background thread's own.
    Tcp::resolver resolver;
    asio::steady_timer goodbyeTimer;
    // The false leaves out message compression.
    beast::websocket::stream<Layer, false> stream;
    beast::flat_buffer buffer;
    std::deque<Outgoing> outbox;
    bool isOpen = false;

    // Shared with the main thread.
    mutable std::mutex mutex;
    std::deque<Incoming> inbox;
    std::atomic<int> awaitedPongs = 0;
    std::atomic<bool> hasEnded = false;
};

template <class Layer, class... Arguments>
std::shared_ptr<WebSocket> StartSocket(Arguments&... arguments) {
    auto socket = std::make_shared<BeastWebSocket<Layer>>(arguments...);
    socket->Start();
    return socket;
}

} // namespace

// The order of the members matters. The thread comes last, so it starts when the io_context and
// its work guard exist, and it is joined before they are destroyed.
struct WebSocketThread::State {
    std::shared_ptr<Wakeup> wakeup;
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::jthread thread{[this] { io.run(); }};
};

WebSocketThread::WebSocketThread(std::shared_ptr<Wakeup> wakeup) : state(new State{std::move(wakeup)}) {}

// Destroying the state joins the thread, which blocks until no operation is pending. A socket
// still open would hold that up with its read.
WebSocketThread::~WebSocketThread() {
    // Every socket has been closed, so the thread ends with their goodbyes.
    state->keepRunning.reset();
}

std::shared_ptr<WebSocket> WebSocketThread::Connect(const SocketAddress& address) {
    if (!address.isSecure) return StartSocket<Tcp::socket>(address, state->wakeup, state->io);
    // The context is made for the first secure address and shared by later ones. Loading the
    // authorities is posted ahead of the socket's own first step, so they are there by the time of
    // the handshake.
    if (!state->tls) {
        state->tls.emplace(asio::ssl::context::tls_client);
        // Reading the authorities takes longer than a frame.
        asio::post(state->io, [&tls = *state->tls] { SSL_CTX_set_default_verify_paths(tls.native_handle()); });
    }
    return StartSocket<SecureLayer>(address, state->wakeup, state->io, *state->tls);
}

} // namespace velmora

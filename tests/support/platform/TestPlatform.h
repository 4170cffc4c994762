#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ManualClock.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SocketClient.h"
#include "platform/stand_ins/StandIns.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {

/// An HTTP client whose server is the test.
class FakeHttp : public HttpClient {
public:
    struct Exchange {
        /// The value of a form field; empty when it was not sent.
        std::string Field(std::string_view name) const;

        /// These complete the request at the next `Poll`.
        void Answer(std::string body, int status = 200);
        void Fail(HttpResponse::State state = HttpResponse::State::Error);
        void Complete(HttpResponse response);

        HttpRequest request;
        bool isCompleted = false;
        std::function<void(HttpResponse)> deliver;
    };

    /// The oldest request without an answer whose address holds `urlPart`; throws when there is none.
    Exchange& Waiting(std::string_view urlPart = {});

    RequestId Send(HttpRequest request, Callback<HttpResponse&> onDone) override;
    void Abort(RequestId id) override;
    size_t PendingCount() const override { return sent.size() - deliveredCount; }
    void ClearCookies() override { ++cookieClearCount; }
    void TrimCache(std::chrono::seconds, uint64_t) override { ++cacheTrimCount; }
    void ClearCache() override { ++cacheClearCount; }
    void Poll() override;
    bool IsBusy(const std::set<RequestId>&) const override { return false; }

    /// Every request so far, oldest first.
    std::deque<Exchange> sent;
    /// When set, sees each request as it is sent, and may answer it.
    std::function<void(Exchange&)> server;
    int cookieClearCount = 0;
    int cacheTrimCount = 0;
    int cacheClearCount = 0;

private:
    std::vector<std::function<void()>> completions;
    size_t deliveredCount = 0;
};

/// A socket.io connection whose server is the test; its signals fire at once.
class FakeSocket : public SocketConnection {
public:
    struct Emitted {
        std::string event;
        std::vector<Json> arguments;
    };

    void Accept();
    void Drop();
    void Push(const std::string& event, const Json& payload = {});

    void Open() override { isWanted = true; }
    void Close() override;
    bool IsOpen() const override { return isOpen; }
    void Emit(const std::string& event, std::vector<Json> arguments) override;

    SocketOptions options;
    /// Between `Open` and `Close`.
    bool isWanted = false;
    std::vector<Emitted> emitted;

private:
    bool isOpen = false;
};

class FakeSockets : public SocketClient {
public:
    std::shared_ptr<SocketConnection> Create(SocketOptions options) override;
    void Sync() override {}
    void Poll() override {}
    bool IsBusy() const override { return false; }

    std::vector<std::shared_ptr<FakeSocket>> created;
};

class FakeDevice : public Device {
public:
    std::string Id() const override { return "test-device"; }
    bool IsNetworkReachable() const override { return isReachable; }
    using Device::OpenUrl;
    bool OpenUrl(const std::string& url, std::function<void()> onGivenUp) override;
    std::filesystem::path TemporaryCacheFolder() const override { return folder.Path() / "cache"; }

    TemporaryFolder folder;
    bool isReachable = true;
    /// False for a device where no browser opens.
    bool canOpenUrls = true;
    std::vector<std::string> openedUrls;
    /// What the last opened link asked to hear if the browser gives up on it.
    std::function<void()> onGivenUp;
};

/// A platform without network or threads, which is `Platform::Current()` while it lives.
class TestPlatform : public Platform {
public:
    /// Runs on a clock of its own, `manualClock`.
    TestPlatform();
    /// Runs on a clock that outlives it.
    explicit TestPlatform(ManualClock& sharedClock);

    /// What the analytics stand-in has recorded: "receiver", "event" and "parameters" of each event.
    std::vector<Json> AnalyticsEvents() const;
    /// What the crash-report stand-in has recorded: "message", "keys" and "log" of each report.
    std::vector<Json> CrashReportsMade() const;

    ManualClock& manualClock;
    FakeDevice& fakeDevice;
    FakeHttp& fakeHttp;
    FakeSockets& fakeSockets;

private:
    explicit TestPlatform(std::shared_ptr<ManualClock> newClock);

    std::shared_ptr<ManualClock> ownClock;
};

} // namespace velmora

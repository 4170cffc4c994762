#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "platform/Wakeup.h"
#include "platform/desktop/WorkerPool.h"
#include "platform/desktop/http/CurlThread.h"
#include "platform/pictures/PictureFolder.h"

namespace velmora {

/// The main thread's side of HTTP: it keeps the time-outs, on the game's clock, and delivers completions in order.
class CurlHttpClient : public HttpClient {
public:
    /// Downloaded pictures are decoded into `pictureFolder`.
    CurlHttpClient(Clock& gameClock, const std::filesystem::path& cacheFile, std::filesystem::path pictureFolder,
                   std::shared_ptr<WorkerPool> workerPool, std::shared_ptr<Wakeup> mainWakeup);

    RequestId Send(HttpRequest request, Callback<HttpResponse&> onDone) override;
    void Abort(RequestId id) override;
    size_t PendingCount() const override { return pending.size(); }
    void ClearCookies() override;
    void TrimCache(std::chrono::seconds maxAge, uint64_t maxBytes) override;
    void ClearCache() override;
    void Poll() override;
    bool IsBusy(const std::set<RequestId>& held) const override;

    /// From now on a request waits until `StartNext` lets it go, so that a run on a simulated clock repeats exactly.
    void TakeTurns() { takesTurns = true; }
    /// Starts the oldest request that is waiting and may go. Returns whether there was one.
    bool StartNext();

private:
    enum class Phase { Queued, Connecting, Connected };

    struct Pending {
        CurlThread::JobPtr job;
        Callback<HttpResponse&> onDone;
        Callback<int64_t, int64_t> onProgress;
        Phase phase = Phase::Queued;
        double phaseStart = 0;
        double lastChecked = 0;
        int64_t reportedBytes = 0;
        /// Set when it was aborted or timed out; whatever arrives after that is ignored.
        std::optional<HttpResponse::State> endedAs = {};
    };

    void OnArrived(const CurlThread::JobPtr& job);
    void StartQueued();
    void Start(Pending& request);
    void CheckTimeout(Pending& request);
    void End(Pending& request, HttpResponse::State state);
    void ReportProgress(Pending& request);
    std::vector<RequestId> Deliverable() const;
    void Deliver(Pending request);

    Clock& clock;
    std::shared_ptr<const PictureFolder> pictures;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<Wakeup> wakeup;
    std::map<RequestId, Pending> pending;
    RequestId lastId = 0;
    bool takesTurns = false;
    std::atomic<uint64_t> arrivalCount = 0;
    CurlThread network;
};

} // namespace velmora

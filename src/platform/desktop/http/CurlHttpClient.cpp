/*
 * Keeps every request in `pending` from `Send` until `Poll` delivers it, and passes the work
 * itself to the network thread. Responses come back through `OnArrived` on that thread, which
 * numbers them and has pictures decoded by the pool. `Poll` then checks time-outs, reports
 * progress, calls the handlers and starts what was waiting. The two sides share the job; the
 * phases and handlers in `pending` stay with the caller's side.
 */
#include "platform/desktop/http/CurlHttpClient.h"

#include <algorithm>

#include "base/Errors.h"

namespace velmora {

namespace {

/// Further pictures wait their turn, and their time-outs with them, rather than open hundreds of connections.
constexpr int kMaxParallelPictures = 24;

// Requests that use the cache count as pictures too, and so fall under the same limit.
bool IsPicture(const HttpJob& job) {
    return job.request.decodesPicture || job.request.usesCache;
}

} // namespace

// `network` is declared last, so its thread is joined before the members that `OnArrived` uses are
// destroyed.
CurlHttpClient::CurlHttpClient(Clock& gameClock, const std::filesystem::path& cacheFile,
                               std::filesystem::path pictureFolder, std::shared_ptr<WorkerPool> workerPool,
                               std::shared_ptr<Wakeup> mainWakeup)
    : clock(gameClock),
      pictures(std::make_shared<PictureFolder>(std::move(pictureFolder))),
      pool(std::move(workerPool)),
      wakeup(std::move(mainWakeup)),
      network(cacheFile, std::bind_front(&CurlHttpClient::OnArrived, this)) {}

HttpClient::RequestId CurlHttpClient::Send(HttpRequest request, Callback<HttpResponse&> onDone) {
    // Taken out before the request goes into the job, which the network thread shares.
    auto onProgress = std::exchange(request.onProgress, {});
    auto job = std::make_shared<HttpJob>();
    job->id = ++lastId;
    job->request = std::move(request);
    // From here on the flag means that the cache will be used, not just that the caller asked for
    // it.
    job->request.usesCache = job->request.usesCache && isCacheEnabled && !job->IsPost();
    job->sentAt = static_cast<int64_t>(clock.UnixTime());

    pending[job->id] = {job, std::move(onDone), std::move(onProgress)};
    StartQueued();
    return job->id;
}

// The handler is not called here but by the next `Poll`, with the state Aborted. An id that is
// unknown or already delivered is ignored.
void CurlHttpClient::Abort(RequestId id) {
    if (const auto found = pending.find(id); found != pending.end()) End(found->second, HttpResponse::State::Aborted);
}

void CurlHttpClient::ClearCookies() {
    network.ClearCookies();
}

void CurlHttpClient::TrimCache(std::chrono::seconds maxAge, uint64_t maxBytes) {
    const int64_t usedSince = static_cast<int64_t>(clock.UnixTime()) - maxAge.count();
    network.UseCache([=](HttpCache& cache) { cache.Trim(usedSince, maxBytes); });
    // The files' times are the machine's, which the game's clock need not keep.
    pool->Post([folder = pictures, unusedSince = std::filesystem::file_time_type::clock::now() - maxAge, maxBytes] {
        folder->Trim(unusedSince, maxBytes);
    });
}

void CurlHttpClient::ClearCache() {
    network.UseCache(&HttpCache::Clear);
    pool->Post([folder = pictures] { folder->Trim(std::filesystem::file_time_type::max(), 0); });
}

// What is due is chosen before progress is reported, so a request's last bytes are reported before
// its completion. Handlers may send and abort: entries leave `pending` only in the delivery loop,
// and an abort merely marks one. Starting comes last, because deliveries free places for waiting
// pictures.
void CurlHttpClient::Poll() {
    for (auto& [id, request] : pending) CheckTimeout(request);
    const std::vector<RequestId> due = Deliverable();
    for (auto& [id, request] : pending) ReportProgress(request);
    for (const RequestId id : due) Deliver(std::move(pending.extract(id).mapped()));
    StartQueued();
}

bool CurlHttpClient::IsBusy(const std::set<RequestId>& held) const {
    return std::ranges::any_of(pending, [&](const auto& entry) {
        const Pending& request = entry.second;
        return request.phase != Phase::Queued && !request.endedAs && !request.job->isReady &&
               !held.contains(entry.first);
    });
}

void CurlHttpClient::OnArrived(const CurlThread::JobPtr& job) {
    // The number is stored before the count rises. The other way round, `Deliverable` could count
    // an arrival whose number it still reads as 0, and let later ones overtake it.
    job->arrival = arrivalCount + 1;
    ++arrivalCount;
    const bool decodes = job->request.decodesPicture && job->response.state == HttpResponse::State::Finished;
    auto finish = [job, decodes, folder = pictures, waiter = wakeup] {
        if (decodes) job->response.picture = folder->Decode(job->response.body, job->request.shownPicture);
        job->isReady = true;
        waiter->Notify();
    };
    if (decodes) {
        pool->Post(std::move(finish));
    } else {
        finish();
    }
}

void CurlHttpClient::StartQueued() {
    while (!takesTurns && StartNext()) continue;
}

// Ids rise with each `Send`, so the map runs from oldest to newest. Pictures count until they are
// delivered or ended: with 24 under way a 25th is passed over, but a later request that is no
// picture still starts.
bool CurlHttpClient::StartNext() {
    int pictureCount = 0;
    for (auto& [id, request] : pending) {
        if (request.endedAs || (IsPicture(*request.job) && ++pictureCount > kMaxParallelPictures)) continue;
        if (request.phase != Phase::Queued) continue;
        Start(request);
        return true;
    }
    return false;
}

void CurlHttpClient::Start(Pending& request) {
    request.phase = Phase::Connecting;
    request.phaseStart = request.lastChecked = clock.Now();
    network.Start(request.job);
}

void CurlHttpClient::CheckTimeout(Pending& request) {
    const HttpJob& job = *request.job;
    // Once the response has arrived no limit applies, so time spent decoding is not held against
    // the server.
    if (request.phase == Phase::Queued || request.endedAs || job.arrival != 0) return;
    if (request.phase == Phase::Connecting && job.isConnected) {
        request.phase = Phase::Connected;
        // The connection came about at some time since the last check, and the wait for the answer
        // is counted from that check. With polls at 10.0 and 10.1 seconds, a connection first seen
        // at 10.1 counts from 10.0.
        request.phaseStart = request.lastChecked;
    }
    request.lastChecked = clock.Now();

    const bool isConnected = request.phase == Phase::Connected;
    const double limit = isConnected ? job.request.answerTimeout : job.request.connectTimeout;
    // A limit of 0 means none.
    if (limit > 0 && request.lastChecked - request.phaseStart >= limit) {
        End(request, isConnected ? HttpResponse::State::TimedOut : HttpResponse::State::ConnectionTimedOut);
    }
}

void CurlHttpClient::End(Pending& request, HttpResponse::State state) {
    // The network thread may still finish the job before it gets to the cancellation; this mark
    // makes `Deliver` ignore that response.
    request.endedAs = state;
    network.Cancel(request.job->id);
}

void CurlHttpClient::ReportProgress(Pending& request) {
    const int64_t expected = request.job->expectedBytes;
    // While the length is unknown libcurl gives 0 for it, which makes this 0 too, and nothing is
    // reported. After a retry starts over, reports resume once the earlier count is passed.
    const int64_t received = std::min<int64_t>(request.job->receivedBytes, expected);
    if (request.endedAs || received <= request.reportedBytes) return;
    request.reportedBytes = received;
    Guarded("download progress", [&] { request.onProgress(received, expected); });
}

std::vector<HttpClient::RequestId> CurlHttpClient::Deliverable() const {
    // What arrived after a picture that is still being decoded waits for it.
    uint64_t limit = arrivalCount + 1;
    for (const auto& [id, request] : pending) {
        const uint64_t arrival = request.job->arrival;
        // If arrival 3 is still being decoded, the limit becomes 3: arrival 2 may go, and arrival
        // 4 waits even if it is ready.
        if (!request.endedAs && arrival != 0 && !request.job->isReady) limit = std::min(limit, arrival);
    }
    // Those of one frame go in the order of sending, so that runs on a simulated clock repeat.
    std::vector<RequestId> due;
    for (const auto& [id, request] : pending) {
        if (request.endedAs || (request.job->isReady && request.job->arrival < limit)) due.push_back(id);
    }
    return due;
}

void CurlHttpClient::Deliver(Pending request) {
    const HttpRequest& sent = request.job->request;
    HttpResponse response =
        request.endedAs ? HttpResponse{.state = *request.endedAs} : std::move(request.job->response);
    // A picture that failed to decode leaves the cache, or later requests would be given the same
    // bytes again.
    if (sent.usesCache && response.status == 200 && !response.picture.error.empty()) {
        network.UseCache([url = sent.url](HttpCache& cache) { cache.Remove(url); });
    }
    Guarded("request handler", [&] { request.onDone(response); });
}

} // namespace velmora

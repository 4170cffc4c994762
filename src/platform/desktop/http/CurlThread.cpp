/*
 * Drives all transfers from one thread with a libcurl multi handle. The public methods only queue
 * orders; `Run` carries them out, lets libcurl work, collects what has finished and sleeps until
 * there is more. A job goes from `Begin` straight to `Arrive` if the cache has a fresh copy, and
 * otherwise through `Try` and `Finish`, which may try again. The mutex guards the orders and the
 * making of `multi`; transfers and cookies are used by the thread alone.
 */
#include "platform/desktop/http/CurlThread.h"

#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

constexpr int kIdleWaitMilliseconds = 10'000;
constexpr int kNotModified = 304;

} // namespace

CurlThread::CurlThread(const std::filesystem::path& cacheFile, std::function<void(const JobPtr&)> onArrived)
    : arrive(std::move(onArrived)), cache(cacheFile) {}

CurlThread::~CurlThread() {
    thread.request_stop();
    const std::lock_guard lock(mutex);
    // Without this the thread could sleep on for up to ten seconds while its join waits. The lock
    // is let go before the join, which happens as the members are destroyed.
    if (multi) Curl().multi_wakeup(multi.get());
}

void CurlThread::Start(JobPtr job) {
    Post([this, job = std::move(job)] { Begin(job); });
}

void CurlThread::Cancel(HttpClient::RequestId id) {
    // Erasing the entry destroys its transfer, which takes the handle out of `multi`. `onArrived`
    // is not called for it.
    Post([this, id] { std::erase_if(transfers, [&](const auto& entry) { return entry.second.job->id == id; }); });
}

void CurlThread::ClearCookies() {
    Post([this] {
        const CurlLibrary& curl = Curl();
        // Cookies can only be cleared through an easy handle, so a short-lived one is attached to
        // the shared store.
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl.easy_init(), curl.easy_cleanup);
        curl.easy_setopt(easy.get(), CURLOPT_SHARE, cookies.get());
        curl.easy_setopt(easy.get(), CURLOPT_COOKIELIST, "ALL");
    });
}

void CurlThread::UseCache(std::function<void(HttpCache&)> use) {
    Post([this, use = std::move(use)] { use(cache); });
}

void CurlThread::Post(std::function<void()> order) {
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(order));
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    // Before `Open` has made `multi` no wake-up is needed, since `Run` takes the orders before it
    // first sleeps.
    if (multi) Curl().multi_wakeup(multi.get());
}

void CurlThread::Open() {
    const CurlLibrary& curl = Curl();
    static const CURLcode started = curl.global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error(curl.easy_strerror(started));
    cookies = {curl.share_init(), curl.share_cleanup};
    curl.share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    // `Post` and the destructor look at `multi` from other threads.
    const std::lock_guard lock(mutex);
    multi = {curl.multi_init(), curl.multi_cleanup};
}

void CurlThread::Run(const std::stop_token& stop) {
    Open();
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // Taken out as a whole and run without the lock, so that `Post` never waits for an order
        // to finish.
        const auto due = std::exchange(orders, {});
        lock.unlock();
        for (const auto& order : due) order();

        int runningCount = 0;
        Curl().multi_perform(multi.get(), &runningCount);
        CollectFinished();
        Curl().multi_poll(multi.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
}

void CurlThread::Begin(const JobPtr& job) {
    Running running{job, job->request.retries};
    if (job->request.usesCache) running.cached = cache.Find(job->request.url, job->sentAt);
    // A copy fresh until 1000 answers a request sent at 999 without the network. For one sent at
    // 1000 it counts as stale, and the server is asked about it.
    if (running.cached && running.cached->freshUntil > job->sentAt) {
        Arrive(job, std::move(*running.cached).ToResponse(job->request.url));
    } else {
        Try(std::move(running));
    }
}

void CurlThread::Try(Running running) {
    try {
        const NamedTexts validators = running.cached ? running.cached->Validators() : NamedTexts();
        running.transfer = std::make_unique<CurlTransfer>(*running.job, validators, multi.get(), cookies.get());
    } catch (const std::runtime_error& error) {
        // A transfer that cannot be set up still ends in a response, so its handler is called.
        Arrive(running.job, {.state = HttpResponse::State::Error, .error = error.what()});
        return;
    }
    CURL* handle = running.transfer->Handle();
    transfers.emplace(handle, std::move(running));
}

void CurlThread::CollectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        if (auto entry = transfers.extract(message->easy_handle)) {
            Finish(std::move(entry.mapped()), message->data.result);
        }
    }
}

void CurlThread::Finish(Running running, CURLcode result) {
    // With 2 retries a request is tried up to three times.
    if (running.transfer->MayRetry(result) && running.retriesLeft-- > 0) {
        Try(std::move(running));
        return;
    }
    const HttpJob& job = *running.job;
    HttpResponse response = running.transfer->TakeResponse(result);
    // The server confirmed the stale copy, so the caller gets that copy and never sees the 304.
    if (running.cached && response.status == kNotModified) {
        cache.Renew(job.request.url, response, job.sentAt);
        response = std::move(*running.cached).ToResponse(job.request.url);
    } else if (job.request.usesCache) {
        cache.Store(job.request.url, response, job.sentAt);
    }
    Arrive(running.job, std::move(response));
}

void CurlThread::Arrive(const JobPtr& job, HttpResponse response) {
    job->response = std::move(response);
    arrive(job);
}

} // namespace velmora

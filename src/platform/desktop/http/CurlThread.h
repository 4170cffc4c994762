#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/http/CurlTransfer.h"
#include "platform/desktop/http/HttpCache.h"

namespace velmora {

/// The thread that owns the connections, the cookies and the cache. Its orders are carried out in sequence.
class CurlThread {
public:
    using JobPtr = std::shared_ptr<HttpJob>;

    /// `onArrived` runs on this thread, once a job has its response.
    CurlThread(const std::filesystem::path& cacheFile, std::function<void(const JobPtr&)> onArrived);
    ~CurlThread();

    void Start(JobPtr job);
    void Cancel(HttpClient::RequestId id);
    void ClearCookies();
    void UseCache(std::function<void(HttpCache&)> use);

private:
    struct Running {
        JobPtr job;
        int retriesLeft = 0;
        /// The stale copy that the server is being asked about.
        std::optional<HttpCache::Entry> cached = {};
        std::unique_ptr<CurlTransfer> transfer = {};
    };

    void Post(std::function<void()> order);
    void Open();
    void Run(const std::stop_token& stop);
    void Begin(const JobPtr& job);
    void Try(Running running);
    void CollectFinished();
    void Finish(Running running, CURLcode result);
    void Arrive(const JobPtr& job, HttpResponse response);

    std::function<void(const JobPtr&)> arrive;
    HttpCache cache;
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> cookies{nullptr, nullptr};
    /// Made by the thread, which starts with the first order.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, nullptr};
    std::map<CURL*, Running> transfers;

    std::mutex mutex;
    std::vector<std::function<void()>> orders;
    std::jthread thread;
};

} // namespace velmora

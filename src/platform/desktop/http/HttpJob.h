#pragma once

#include <atomic>
#include <cstdint>

#include "platform/net/HttpClient.h"

namespace velmora {

/// A request on its way, shared between the main thread and the threads that work on it.
struct HttpJob {
    bool IsPost() const { return request.form || request.body; }

    HttpClient::RequestId id = 0;
    HttpRequest request;
    /// Unix seconds, for the cache.
    int64_t sentAt = 0;

    std::atomic<bool> isConnected = false;
    std::atomic<int64_t> receivedBytes = 0;
    std::atomic<int64_t> expectedBytes = 0;
    /// Its place in the order of completions, from 1; 0 while the network is still at work.
    std::atomic<uint64_t> arrival = 0;
    /// From here on, `response` belongs to the main thread.
    std::atomic<bool> isReady = false;
    HttpResponse response;
};

} // namespace velmora

#pragma once

#include <memory>

#include "platform/desktop/http/CurlLibrary.h"
#include "platform/desktop/http/HttpJob.h"

namespace velmora {

/// One try of a request on libcurl.
class CurlTransfer {
public:
    /// Joins `transfers` for as long as it lives. Throws for a request that cannot be sent.
    CurlTransfer(HttpJob& httpJob, const NamedTexts& extraHeaders, CURLM* transfers, CURLSH* cookies);
    ~CurlTransfer();

    CURL* Handle() const { return easy.get(); }

    /// Whether trying again might help and can do no harm.
    bool MayRetry(CURLcode result) const;
    HttpResponse TakeResponse(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetRoute();
    void SetHeaders(const NamedTexts& extraHeaders);
    void SetBody();
    void SetCallbacks();

    static int OnSending(void* self, char*, char*, int, int);
    static size_t OnHeader(char* data, size_t, size_t size, void* self);
    static size_t OnBody(char* data, size_t, size_t size, void* self);
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    HttpJob& job;
    CURLM* multi;
    HttpResponse response;
    bool hasSent = false;
    bool isAwaitingAnswer = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, Curl().slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, Curl().mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{Curl().easy_init(), Curl().easy_cleanup};
};

} // namespace velmora

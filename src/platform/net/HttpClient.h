#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "platform/pictures/PictureCodec.h"

namespace velmora {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// A section of a multipart form; with a file name it is an uploaded file.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName = {};
    std::string contentType = {};
};

struct HttpRequest {
    std::string url;
    /// Makes it a multipart POST, even when it has no fields.
    std::optional<std::vector<FormField>> form = {};
    /// Makes it a POST of these bytes; their type goes into `headers`.
    std::optional<std::string> body = {};
    NamedTexts headers = {};

    int maxRedirects = 1;
    /// Further tries after a failed one. A time-out is final, and so is a POST that may have reached the server.
    int retries = 0;
    /// Seconds of the clock to connect, and from then to the end of the answer; 0 waits for ever.
    double connectTimeout = 20;
    double answerTimeout = 20;

    /// Lets a GET use the response cache.
    bool usesCache = false;
    /// Fills `HttpResponse::picture`, off the main thread; the completion keeps its place among the others.
    bool decodesPicture = false;
    /// The digest of the bytes of a picture from there that is on the screen: the same bytes again are not decoded.
    std::string shownPicture = {};

    /// Bytes received and bytes expected; called only when the server says how many to expect.
    Callback<int64_t, int64_t> onProgress = {};
};

struct HttpResponse {
    /// `Finished` is any answer, whatever its status.
    enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    /// The first header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The value that this answer gives the cookie of exactly that name.
    std::optional<std::string> Cookie(std::string_view name) const;

    State state = State::Finished;
    /// The cause, for `State::Error`.
    std::string error = {};
    int status = 0;
    /// The address that answered, after redirects.
    std::string finalUrl = {};
    bool isRedirected = false;
    bool isFromCache = false;
    NamedTexts headers = {};
    std::string body = {};
    DecodedPicture picture = {};
};

/// Speaks http and https without ever making the frame wait. Completions arrive in a later `Poll`.
class HttpClient {
public:
    /// Travels with the request as its "X-Request-Id" header.
    using RequestId = uint64_t;

    virtual ~HttpClient() = default;

    /// `onDone` is called once, and may move the body and the picture out of the response.
    virtual RequestId Send(HttpRequest request, Callback<HttpResponse&> onDone) = 0;
    /// The request completes as `Aborted`, unless it has been delivered already.
    virtual void Abort(RequestId id) = 0;
    /// Requests that have been sent and not yet delivered.
    virtual size_t PendingCount() const = 0;

    virtual void ClearCookies() = 0;

    /// Deletes cached answers unused for longer than `maxAge`, then the least recently used beyond `maxBytes`.
    virtual void TrimCache(std::chrono::seconds maxAge, uint64_t maxBytes) = 0;
    virtual void ClearCache() = 0;
    /// While false, `HttpRequest::usesCache` is ignored.
    bool isCacheEnabled = true;

    virtual void Poll() = 0;
    virtual bool IsBusy(const std::set<RequestId>& held) const = 0;
};

} // namespace velmora

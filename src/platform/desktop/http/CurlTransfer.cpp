/*
 * Makes one attempt at a request with its own easy handle. The constructor sets all options and
 * adds the handle to the multi handle; while libcurl runs, the callbacks record progress in the
 * job and gather the response, which `TakeResponse` completes and moves out, so it is called once.
 * The job must outlive the transfer, and the transfer must stay at its address, because libcurl
 * holds pointers to both the body and `this`.
 */
#include "platform/desktop/http/CurlTransfer.h"

#include <fmt/format.h>
#include <cstdlib>
#include <stdexcept>

#include "base/Strings.h"

namespace velmora {

namespace {

// 128 MiB, or 134,217,728 bytes.
constexpr size_t kMaxBodyBytes = 128 << 20;
/// A POST cannot be repeated, so it avoids connections that have idled long enough for a server to be closing them.
constexpr long kMaxIdleSecondsBeforePost = 4;

/// Addresses are put together as plain text, and may hold spaces and letters of any script.
std::string EscapeRawBytes(const std::string& url) {
    std::string escaped;
    for (const char letter : url) {
        const auto byte = static_cast<unsigned char>(letter);
        // A space becomes %20 and a UTF-8 "é" becomes %C3%A9. "%" itself is kept, so parts that
        // are escaped already are not escaped twice.
        escaped += byte <= ' ' || byte > '~' ? fmt::format("%{:02X}", byte) : std::string(1, letter);
    }
    return escaped;
}

std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (configured && std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

// Failures of the connection rather than of the answer, for which another attempt may go better.
// Time-outs and a refused body are not among them.
bool IsConnectionFailure(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return true;
        default: return false;
    }
}

} // namespace

CurlTransfer::CurlTransfer(HttpJob& httpJob, const NamedTexts& extraHeaders, CURLM* transfers, CURLSH* cookies)
    : job(httpJob), multi(transfers) {
    // Keeps libcurl from using signals, which do not suit a process with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SHARE, cookies);
    Set(CURLOPT_COOKIEFILE, "");
    Set(CURLOPT_ACCEPT_ENCODING, "");
    SetRoute();
    SetHeaders(extraHeaders);
    SetBody();
    SetCallbacks();
    // Adding comes last: if the constructor throws, the destructor does not run, and the handle
    // would not be removed.
    if (const CURLMcode result = Curl().multi_add_handle(multi, easy.get())) {
        throw std::runtime_error(Curl().multi_strerror(result));
    }
}

CurlTransfer::~CurlTransfer() {
    // Must come before the easy handle is freed with the members.
    Curl().multi_remove_handle(multi, easy.get());
}

bool CurlTransfer::MayRetry(CURLcode result) const {
    // A POST that never reached the server may be repeated, as when the host refused the
    // connection. Once it was sent, the server may have acted on it even if no answer came.
    return IsConnectionFailure(result) && !(job.IsPost() && hasSent);
}

HttpResponse CurlTransfer::TakeResponse(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) return {.state = HttpResponse::State::ConnectionTimedOut};
    if (result != CURLE_OK) {
        // Of the callbacks only `OnSending` aborts this way, when a connection died without an
        // answer, so the error is reported as an empty answer.
        const bool wasCut = result == CURLE_ABORTED_BY_CALLBACK;
        return {.state = HttpResponse::State::Error,
                .error = Curl().easy_strerror(wasCut ? CURLE_GOT_NOTHING : result)};
    }
    long status = 0;
    long redirects = 0;
    const char* url = nullptr;
    Curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Curl().easy_getinfo(easy.get(), CURLINFO_REDIRECT_COUNT, &redirects);
    Curl().easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &url);
    response.status = static_cast<int>(status);
    response.isRedirected = redirects > 0;
    // libcurl owns this text and frees it with the handle, so it is copied.
    response.finalUrl = url ? url : job.request.url;
    return std::move(response);
}

template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
    // The exception ends the constructor, and `CurlThread::Try` turns it into an error response.
    if (const CURLcode result = Curl().easy_setopt(easy.get(), option, value)) {
        throw std::runtime_error(Curl().easy_strerror(result));
    }
}

void CurlTransfer::SetRoute() {
    // libcurl copies text options, so the temporary string may go at once. The body in `SetBody`
    // is the exception.
    Set(CURLOPT_URL, EscapeRawBytes(job.request.url).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect cannot lead to another kind of address, such as a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, long{job.request.maxRedirects});
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    if (job.IsPost()) Set(CURLOPT_MAXAGE_CONN, kMaxIdleSecondsBeforePost);
}

void CurlTransfer::SetHeaders(const NamedTexts& extraHeaders) {
    // An empty "Expect" spares uploads the wait for "100 Continue".
    NamedTexts all = {{"User-Agent", "Velmora"}, {"X-Request-Id", std::to_string(job.id)}, {"Expect", ""}};
    all.insert(all.end(), job.request.headers.begin(), job.request.headers.end());
    all.insert(all.end(), extraHeaders.begin(), extraHeaders.end());
    for (const auto& [name, value] : all) {
        const std::string line = name + ": " + value;
        // A line break would let one value add further headers to the request.
        if (line.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("A header holds a line break");
        // Appending returns the head of the list, so ownership is given up for the call and taken
        // back from its result.
        headers.reset(Curl().slist_append(headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void CurlTransfer::SetBody() {
    // A form takes precedence if the request has a body as well. The parts are copied by libcurl.
    if (job.request.form) {
        form.reset(Curl().mime_init(easy.get()));
        for (const FormField& field : *job.request.form) {
            curl_mimepart* part = Curl().mime_addpart(form.get());
            Curl().mime_name(part, field.name.c_str());
            Curl().mime_data(part, field.value.data(), field.value.size());
            if (!field.fileName.empty()) Curl().mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty()) Curl().mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form.get());
    } else if (job.request.body) {
        // The size is given because a body may hold zero bytes, at which libcurl would otherwise
        // end it.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body->size()));
        // Not copied: the body has to stay unchanged in the job until the transfer is over.
        Set(CURLOPT_POSTFIELDS, job.request.body->data());
    }
}

void CurlTransfer::SetCallbacks() {
    Set(CURLOPT_PREREQFUNCTION, &OnSending);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    // Despite its name, this is what makes libcurl call `OnProgress`.
    Set(CURLOPT_NOPROGRESS, 0L);
    for (const CURLoption data : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA}) {
        Set(data, this);
    }
}

// Called once a connection is ready and before the request goes out on it, so also for each
// redirect that is followed.
int CurlTransfer::OnSending(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // libcurl quietly sends a request again when a reused connection dies without an answer. The server may have
    // acted on the first one, and a purchase must not be made twice.
    if (transfer.isAwaitingAnswer && transfer.job.IsPost()) return CURL_PREREQFUNC_ABORT;
    transfer.hasSent = true;
    transfer.isAwaitingAnswer = true;
    // Tells `CheckTimeout` to go over from the connection's limit to the answer's.
    transfer.job.isConnected = true;
    return CURL_PREREQFUNC_OK;
}

size_t CurlTransfer::OnHeader(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string_view line(data, size);
    // A status line begins a new answer, and what was gathered from an earlier one is dropped:
    // after a 302 that leads to a 200, only the headers of the 200 remain. Clearing the flag is
    // also what lets a redirected POST pass `OnSending`.
    if (line.starts_with("HTTP/")) {
        transfer.isAwaitingAnswer = false;
        transfer.response = {};
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
}

size_t CurlTransfer::OnBody(char* data, size_t, size_t size, void* self) {
    std::string& body = static_cast<CurlTransfer*>(self)->response.body;
    // Taking fewer bytes than were offered makes libcurl fail the transfer with a write error,
    // which is not retried.
    if (body.size() + size > kMaxBodyBytes) return 0;
    body.append(data, size);
    return size;
}

int CurlTransfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    HttpJob& httpJob = static_cast<CurlTransfer*>(self)->job;
    httpJob.expectedBytes = expected;
    httpJob.receivedBytes = received;
    // Any other value would abort the transfer.
    return 0;
}

} // namespace velmora

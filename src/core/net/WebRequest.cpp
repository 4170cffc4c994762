/*
 * Turns one request into what the HTTP client sends, and reports it to the shell as busy from
 * construction until `End`. `sentAddress` keeps the address as given for the wire, while `uri`
 * loses the token's value. `ToHttp` reads `PlayerData` when it is called, so a request that waited
 * in a queue carries the tokens of that moment.
 */
#include "core/net/WebRequest.h"

#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/ports/ShellPort.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

constexpr int kMaxRetries = 3;
// An upload may take its time to send, but one that hears nothing for so long has gone: without an end it would keep
// its busy cover up for ever, with nothing she could tap.
constexpr double kUploadAnswerSeconds = 90;

// The shell's count is replaced rather than added to, so requests that overlap must know of each other.
const auto busyRequests = std::make_shared<char>();

// Cuts the value but keeps the field: "a?token=xy&b=1" becomes "a?token=&b=1". With no "&" behind
// it, `find` gives `npos` and the erase runs to the end.
std::string WithoutToken(std::string uri) {
    for (const std::string_view field : {"?token=", "&token="}) {
        const size_t found = uri.find(field);
        if (found == std::string::npos) continue;
        const size_t value = found + field.size();
        uri.erase(value, uri.find('&', value) - value);
    }
    return uri;
}

} // namespace

WebRequest::WebRequest(Kind kind, std::string url, std::string uri, RequestSettings settings)
    : kind(kind), url(std::move(url)), uri(std::move(uri)), settings(std::move(settings)), sentAddress(Address()) {
    // Must follow the initialisers, since `sentAddress` is built from the uncut `uri`. A GraphQL
    // body is no address and stays whole.
    if (kind != Kind::GraphQL) this->uri = WithoutToken(this->uri);
    if (!this->settings.busy) return;
    busyShare = busyRequests;
    // `busyRequests` itself holds one reference: with two busy requests the count is 3 and the
    // shell is told 2.
    Ports::shell->ShowLoadingIndicator(static_cast<int>(busyRequests.use_count() - 1));
}

void WebRequest::End() {
    settings.holding = {};
    if (std::exchange(busyShare, nullptr)) Ports::shell->LoadingIndicatorRequestDone();
    // `onEnd` is taken out before it runs, so a second `End`, even from inside it, finds nothing
    // to call.
    Guarded(uri, std::exchange(settings.onEnd, {}));
}

HttpRequest WebRequest::ToHttp() const {
    HttpRequest http{.url = sentAddress, .retries = settings.Has(RequestOptions::NoRetry) ? 1 : kMaxRetries};
    if (settings.onProgress) {
        http.onProgress = {Forever(), [onProgress = settings.onProgress](int64_t received, int64_t expected) {
                               // Without a known length there is no percentage to report; 50 of
                               // 200 bytes gives 25.
                               if (expected > 0) onProgress(100.0f * received / expected);
                           }};
    }
    switch (kind) {
        case Kind::Api: AddForm(http); break;
        case Kind::GraphQL: AddGraphQLBody(http); break;
        case Kind::Picture:
            http.usesCache = !settings.Has(RequestOptions::NoCache);
            http.decodesPicture = true;
            http.shownPicture = shownPicture;
            break;
        case Kind::Upload:
            http.retries = 0;
            http.answerTimeout = kUploadAnswerSeconds;
            break;
        case Kind::File: break;
    }
    return http;
}

void WebRequest::AddForm(HttpRequest& http) const {
    // Works on a copy, so the token is not stored in the request and a later `ToHttp` adds the
    // current one.
    PostFields fields = postFields;
    if (!PlayerData.token.empty()) fields.Add("token", PlayerData.token);
    if (fields.empty()) return;

    http.form.emplace();
    for (const auto& [name, value] : fields) {
        if (name.empty() || value.empty()) {
            Log::Error("NullOrEmpty POST KEY || VALUE - {}", uri);
        } else {
            http.form->push_back({name, value});
        }
    }
}

void WebRequest::AddGraphQLBody(HttpRequest& http) const {
    http.body = uri;
    http.headers.emplace_back("Content-Type", "application/json");
    if (!PlayerData.graphqlAccessToken.empty()) {
        http.headers.emplace_back("Authorization", "Bearer " + PlayerData.graphqlAccessToken);
    }
}

} // namespace velmora

/*
 * Sends the game's requests and turns their completions into a handler call, a failure or a dialog
 * that leads back to the login. Requests go out through Send, at once or in turn from QueRequests,
 * whose front is the one under way. OnArrived passes the response to OnCompleted, which ends the
 * request's guard and spinner, looks for a lost login, delivers the answer or the failure, and
 * then moves the queue on. Uploads take a path of their own, outside the queue, and are tracked by
 * id so that Relogin can stop them.
 */
#include "core/net/WebCom.h"

#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/GameSocketManager.h"
#include "core/net/Hosts.h"
#include "core/net/WebRequest.h"
#include "core/pictures/Decoding.h"
#include "core/ports/NoticesPort.h"
#include "core/ports/ShellPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

using Kind = WebRequest::Kind;
using State = HttpResponse::State;

// In English, since they may be needed before any language has loaded.
constexpr char kExpiredText[] = "Your session has expired. Please tap on Reconnect to continue playing.";
constexpr char kServerErrorText[] = "We're sorry, there was a server error.\nPlease try again.";
constexpr char kNoInternetText[] = "No internet access.\nPlease check your connection and try again.";
constexpr char kCannotConnectText[] = "Cannot connect to server.\nPlease check your connection and try again.";

constexpr int kStatusLoginExpired = 403;
constexpr int kStatusBanned = 405;

bool IsMaintenancePage(const HttpResponse& response) {
    return Contains(response.finalUrl, "maintenance/index.html");
}

bool IsSigningIn() {
    return Scenes::Current().ActiveName() == "Login";
}

/// Whether an answer may touch the login. A picture can come from any host that a record names.
bool SpeaksForTheGame(const WebRequest& request, const HttpResponse& response) {
    if (request.kind != Kind::Picture) return true;
    // Both ends must be the game's: a picture address on a game host that redirects elsewhere does
    // not count, nor does a foreign address that ends up on a game host.
    return IsGameHost(request.Address()) && (!response.isRedirected || IsGameHost(response.finalUrl));
}

std::string MessageOf(const HttpResponse& response) {
    return Json::Parse(response.body).TryGetString("message");
}

WebComError TransportError(const WebRequest& request, const std::string& cause) {
    // isNetworkError stays false, so RequestFailedGenericHandler picks the "Cannot connect" text
    // and a picture request gets the blank picture.
    return {.isHttpError = true, .error = (cause.empty() ? "Request error" : cause) + " - " + request.uri};
}

void ReportEmptyAnswer(const WebRequest& request, int status) {
    AnalyticsManager::LogCrashReportData("response_code", std::to_string(status));
    // The status goes into the crash data in any case; the exception is logged only when the
    // server's settings ask for it.
    if (ServerData.logging_network_errors) {
        AnalyticsManager::LogException(fmt::format("Empty response: {} - ({})", request.uri, status), "");
    }
}

void ForgetLogin() {
    Platform::Current().http.ClearCookies();
    PlayerData.Clear();
    StaticData.Clear();
    GameSocketManager::Instance->CloseConnection();
}

void ReturnToLogin(bool async) {
    // Before the shell is bound there is no transition to play, so the scene is loaded directly
    // and `async` has no effect.
    if (Ports::shell.IsBound()) {
        Ports::shell->TransitionToNextScene("Login", async);
    } else {
        Scenes::Current().Load("Login");
    }
}

} // namespace

void WebCom::RestoreBuiltInUrls() {
    API_URL = Platform::Current().settings.apiUrl;
    IMG_URL = Platform::Current().settings.assetsUrl;
}

// Sending

void WebCom::Request(const std::string& route, PostFields postFields, RequestSettings settings) {
    Send(NewApiRequest(route, std::move(postFields), {}, std::move(settings)));
}

void WebCom::JsonFileRequest(const std::string& url, const std::string& uri, Callback<std::string> handler,
                             RequestSettings settings) {
    auto request = std::make_shared<WebRequest>(Kind::File, url, uri, std::move(settings));
    // The body reaches this handler as raw text; parsing it is the caller's task.
    request->onText = std::move(handler);
    Send(std::move(request));
}

WebCom::RequestPtr WebCom::NewApiRequest(const std::string& route, PostFields postFields, Callback<Json> handler,
                                         RequestSettings settings) {
    auto request = std::make_shared<WebRequest>(Kind::Api, API_URL, route, std::move(settings));
    request->postFields = std::move(postFields);
    request->onJson = std::move(handler);
    return request;
}

WebCom::RequestPtr WebCom::NewPictureRequest(const std::string& uri, Callback<FrameList> handler,
                                             RequestSettings settings) {
    if (uri.empty()) {
        Log::Info("Empty URI");
        // No request will come to hide the screen's spinner, so it is hidden here. Send and
        // Enqueue ignore the null pointer, and the picture handler is not called.
        settings.onEnd();
        return nullptr;
    }
    auto request =
        std::make_shared<WebRequest>(Kind::Picture, uri.starts_with("http") ? "" : IMG_URL, uri, std::move(settings));
    request->onPicture = std::move(handler);
    return request;
}

WebCom::RequestPtr WebCom::NewGraphQLRequest(const GraphQueryObject& query, Callback<Json> handler,
                                             RequestSettings settings) {
    auto request = std::make_shared<WebRequest>(Kind::GraphQL, ServerData.graphQL_url, query.GetSerializedObjToJson(),
                                                std::move(settings));
    request->onJson = std::move(handler);
    return request;
}

void WebCom::Send(RequestPtr request) {
    if (!request) return;
    // Looked up at every Send, so that the repeat from OnArrived goes by what is on screen at that
    // moment.
    if (request->kind == Kind::Picture) request->shownPicture = ShownDigest(request->Address());
    if (request->kind != Kind::GraphQL) AnalyticsManager::LogCrashReportData("request_url", request->Address());
    // The callback holds the request, which keeps it alive until its response arrives.
    Platform::Current().http.Send(request->ToHttp(),
                                  {this, [this, request](HttpResponse& response) { OnArrived(request, response); }});
}

// When it sends again it skips OnCompleted, so the guard stays up and the queue waits for the
// second response.
void WebCom::OnArrived(const RequestPtr& request, HttpResponse& response) {
    // Its views let go of it while it came undecoded: it is asked for again, to be decoded on the way rather than in a
    // frame.
    if (response.picture.isShown && ShownFrames(request->Address()).empty()) return Send(request);
    OnCompleted(*request, response);
}

// The queue

void WebCom::Enqueue(RequestPtr request) {
    if (!request) return;
    QueRequests.push_back(request);
    // A size of 1 means nothing was under way. Enqueue A, then B: A goes out now, and B when
    // AdvanceQueue has removed A.
    if (QueRequests.size() == 1) Send(std::move(request));
}

// Any completion moves the queue on, also that of a request which was never in it.
void WebCom::AdvanceQueue() {
    if (QueRequests.empty()) return;
    QueRequests.pop_front();
    if (!QueRequests.empty()) Send(QueRequests.front());
}

void WebCom::ClearSyncRequests() {
    // Emptied before any End runs, so a request that an onEnd callback enqueues starts a new queue
    // instead of changing the one being walked. Of three requests the second and third are ended,
    // which lifts their guards and spinners, but neither their handlers nor their onFail run.
    const std::deque<RequestPtr> dropped = std::exchange(QueRequests, {});
    // The first is under way, and ends when it completes.
    for (size_t i = 1; i < dropped.size(); ++i) dropped[i]->End();
}

// Completions

void WebCom::OnCompleted(WebRequest& request, HttpResponse& response) {
    request.End();
    // Returns without moving the queue on; Relogin, which the dialog leads to, empties it.
    if (response.state == State::Finished && ShowEndOfLogin(request, response)) return;

    // The queue must move on whatever a handler does.
    Guarded(request.uri, [&] {
        switch (response.state) {
            case State::Finished: return OnAnswer(request, response);
            case State::Error: return OnTransportFailure(request, response.error);
            // An aborted request runs neither its handler nor onFail.
            case State::Aborted: return Log::Warning("Request Aborted!");
            case State::ConnectionTimedOut: return OnTimeout(request, "Connection Timed Out");
            case State::TimedOut: return OnTimeout(request, "Request Timed Out");
        }
    });
    AdvanceQueue();
}

// Returns true when a dialog has taken over, and the answer then goes no further. The order
// matters: an empty body with status 403 is an expired login, not a server error.
bool WebCom::ShowEndOfLogin(const WebRequest& request, const HttpResponse& response) {
    const bool isTrusted = SpeaksForTheGame(request, response);
    // The maintenance page may lie anywhere, as long as one of the game's hosts sent the request there.
    if (response.isRedirected && IsMaintenancePage(response) && (isTrusted || IsGameHost(request.Address()))) {
        ShowReloginDialog(kMaintenanceText, "Ok");
    } else if (isTrusted && response.status == kStatusLoginExpired) {
        ShowReloginDialog(kExpiredText, "Reconnect");
    } else if (isTrusted && response.status == kStatusBanned) {
        ShowBan(MessageOf(response));
    } else if (isTrusted && response.body.empty() && IsSigningIn()) {
        ReportEmptyAnswer(request, response.status);
        ShowReloginDialog(kServerErrorText, "Ok");
    } else {
        return false;
    }
    return true;
}

void WebCom::OnAnswer(WebRequest& request, HttpResponse& response) {
    // The game's own hosts do not get this far with these statuses.
    if (response.status == kStatusLoginExpired || response.status == kStatusBanned) {
        // What remains is a picture from a foreign host: its 403 becomes a failed picture, and the
        // player stays signed in.
        return OnTransportFailure(request, fmt::format("Status {}", response.status));
    }
    if (response.body.empty()) return OnEmptyAnswer(request, response.status);

    // Any answer may renew the token, except a picture that did not come from the game's own
    // hosts.
    if (const auto token = response.Cookie("accessToken"); token && SpeaksForTheGame(request, response)) {
        PlayerData.SetGraphQLAccessToken(*token);
    }
    AnalyticsManager::LogCrashReportData("response_lenght", std::to_string(response.body.size()));

    if (request.ExpectsJson()) {
        DeliverJson(request, response);
    } else if (request.kind == Kind::Picture) {
        DeliverPicture(request, response);
    } else {
        request.onText(response.body);
    }
}

void WebCom::DeliverJson(WebRequest& request, const HttpResponse& response) {
    // Parsing is skipped when nobody would look at the result.
    if (!request.onJson && !request.settings.refreshesBalances) return;
    const Json answer = Json::Parse(response.body);
    // The balances are asked for before the handler's own follow-ups, which the screens order after them. A flight
    // the handler starts still lands first: the balances arrive a frame later at the earliest.
    if (request.settings.refreshesBalances && IsAccepted(answer)) Ports::shell->UpdatePlayerResources();
    if (request.onJson) Handle(request, answer);
}

void WebCom::Handle(WebRequest& request, const Json& answer) {
    const bool wasHandled = Guarded(request.uri, [&] { request.onJson(answer); });
    // A screen that could not read its answer never lifts the cover. The sign-in has dialogs of its own for that.
    const bool wasUnreadable = !wasHandled || (answer.IsAbsent() && !IsSigningIn());
    // Goes to the reconnect dialog and not to onFail, as the handler has already been called.
    // Without a cover the player can still use the screen, so no dialog is shown.
    if (wasUnreadable && Ports::shell->IsCovered())
        RequestFailedGenericHandler(TransportError(request, "Unreadable response"));
}

void WebCom::DeliverPicture(WebRequest& request, HttpResponse& response) {
    if (response.picture.isShown) {
        // Asked again although OnArrived has checked, because request.End has run since and may
        // have let the last view go.
        if (FrameList shown = ShownFrames(request.Address()); !shown.empty())
            return request.onPicture(std::move(shown));
        // Its views let go of it as its request ended.
        response.picture = DecodePicture(response.body);
    }
    if (response.picture)
        return request.onPicture(SharedFrames(request.Address(), std::move(response.picture), request.uri));

    Log::Warning("{} is not a picture: {}", request.uri, response.picture.error);
    onPictureFailed(request.Address());
    const bool isWebp = response.Header("Content-Type") == "image/webp" || Contains(request.Address(), ".webp");
    // A WebP that cannot be decoded arrives as an empty list, so picture handlers must cope with
    // having no frames.
    request.onPicture(isWebp ? FrameList{} : BlankPicture());
}

void WebCom::OnEmptyAnswer(WebRequest& request, int status) {
    ReportEmptyAnswer(request, status);
    const bool wouldStrandPlayer = request.HasHandler() && Ports::shell->IsCovered();
    // A JSON request with no onFail, on an uncovered screen, ends here with just the report: its
    // handler is not called and the player sees nothing. Under a cover the same silence would lock
    // her in, so it fails openly.
    if (!request.ExpectsJson() || request.HasFailureCallback() || wouldStrandPlayer) {
        Fail(request, TransportError(request, "Empty response"));
    }
}

void WebCom::OnTransportFailure(WebRequest& request, const std::string& cause) {
    Log::Error("Error! : {}\n{}", request.uri, cause.empty() ? "No Exception" : cause);
    if (ServerData.logging_network_errors) AnalyticsManager::LogException("Request error", request.uri + ": " + cause);
    Fail(request, TransportError(request, cause));
}

void WebCom::OnTimeout(WebRequest& request, const std::string& kind) {
    AnalyticsManager::LogCrashReportData("timeout_url", request.uri);
    AnalyticsManager::LogException(kind, request.uri);
    Log::Info("{}: {}", request.uri, kind);
    // isNetworkError selects the "No internet" text, and keeps a picture's handler from running
    // unless blankOnTimeout is set.
    Fail(request, {.isNetworkError = true, .error = kind + " - " + request.uri});
}

void WebCom::Fail(WebRequest& request, const WebComError& error) {
    if (request.kind == Kind::Picture) {
        onPictureFailed(request.Address());
        if (!error.isNetworkError || request.settings.blankOnTimeout) {
            // Guarded, so that onFail below still runs if the picture handler throws.
            Guarded(request.uri, [&] { request.onPicture(BlankPicture()); });
        }
    }
    if (request.HasFailureCallback()) {
        request.settings.onFail(error);
    } else if (request.ExpectsJson()) {
        // Pictures and files without onFail bring up no dialog.
        RequestFailedGenericHandler(error);
    }
}

// Uploads

void WebCom::Upload(const std::string& route, const std::vector<FormField>& form, Callback<Json> handler,
                    RequestSettings settings) {
    const auto request = std::make_shared<WebRequest>(Kind::Upload, API_URL, route, std::move(settings));
    request->onJson = std::move(handler);
    HttpRequest http = request->ToHttp();
    http.form = form;
    // Bypasses Send and the queue; the id is kept for StopUploads.
    uploads.push_back(Platform::Current().http.Send(
        std::move(http), {this, [this, request](HttpResponse& response) { OnUploadCompleted(*request, response); }}));
}

// Repeats the checks for a lost login, since uploads do not pass through OnCompleted, and leaves
// the queue alone. The statuses come before the general failure, or a 403 would show as a mere
// server error.
void WebCom::OnUploadCompleted(WebRequest& request, const HttpResponse& response) {
    request.End();
    if (response.state == State::Aborted) return;
    if (IsMaintenancePage(response)) return ShowReloginDialog(kMaintenanceText, "Ok");
    if (response.status == kStatusBanned) return ShowReloginDialog(MessageOf(response), "");
    if (response.status == kStatusLoginExpired) return ShowReloginDialog(kExpiredText, "Reconnect");

    const bool wasAnswered = response.state == State::Finished;
    // Status 200 goes to the handler; 500 falls through and fails with "Status 500".
    if (wasAnswered && response.status < 400) return request.onJson(Json::Parse(response.body));

    const std::string cause = wasAnswered ? fmt::format("Status {}", response.status) : response.error;
    Log::Error("{} - {} - Text - {}", response.Header("STATUS"), cause, request.uri);
    // A log line alone would leave the screen that sent it waiting for ever, with no word to the player.
    if (request.HasFailureCallback()) {
        request.settings.onFail(TransportError(request, cause));
    } else {
        Ports::shell->ShowErrorPopup(wasAnswered ? kServerErrorText : kCannotConnectText);
    }
}

void WebCom::StopUploads() {
    // The list is emptied first, and OnUploadCompleted passes over aborted uploads without a
    // dialog.
    for (const uint64_t id : std::exchange(uploads, {})) Platform::Current().http.Abort(id);
}

// Losing the login

void WebCom::ShowReloginDialog(const std::string& description, const std::string& buttonText) {
    Ports::shell->ShowErrorPopup(description, {this, &WebCom::Relogin}, buttonText);
}

void WebCom::ShowBan(const std::string& message) {
    if (Ports::notices.IsBound()) {
        Ports::notices->ShowBannedPopup(message, {this, &WebCom::Relogin});
    } else {
        ShowReloginDialog(message, "");
    }
}

void WebCom::RequestFailedGenericHandler(const WebComError& webError) {
    // With no shell there is nothing to ask the player with, so it reconnects at once.
    if (!Ports::shell.IsBound()) return Reconnect();
    Ports::shell->ShowErrorPopup(webError.isNetworkError ? kNoInternetText : kCannotConnectText,
                                 {this, &WebCom::Reconnect}, "Reconnect");
}

// Unlike Relogin, leaves the queue and the uploads as they are.
void WebCom::Reconnect() {
    ForgetLogin();
    ReturnToLogin(true);
}

void WebCom::Relogin() {
    ForgetLogin();
    // ShowEndOfLogin left the finished request at the front. Were it to stay, the size would never
    // be 1 in Enqueue, and new requests would wait behind it.
    ClearSyncRequests();
    StopUploads();
    ReturnToLogin(false);
}

} // namespace velmora

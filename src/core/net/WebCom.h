#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/net/Answers.h"
#include "core/net/GraphQueryObject.h"
#include "core/net/PostFields.h"
#include "core/net/RequestSettings.h"
#include "core/pictures/FrameList.h"

namespace velmora {

struct FormField;
struct HttpResponse;
struct WebRequest;

/// The one link to the game server: API requests, pictures, files, GraphQL and uploads.
///
/// A handler is a member function of the owner or a lambda, and is dropped with the owner; the request itself is
/// still sent. It gets the answer as `Json`, which is absent when the answer is not JSON. Maintenance, an expired
/// login, a ban, an empty answer and a lost connection never reach it.
class WebCom : public Tracked {
public:
    static inline Ref<WebCom> instance;
    /// Routes are appended to the first, picture paths to the second.
    static inline std::string API_URL;
    static inline std::string IMG_URL;

    static constexpr char kMaintenanceText[] = "We are currently in maintenance.\nPlease try again later.";

    /// Sends an API request at once. The player's token is added to its fields.
    template <class Target, class Handler>
    void Request(const Target& owner, const std::string& route, PostFields postFields, Handler handler,
                 RequestSettings settings = {}) {
        Send(NewApiRequest(route, std::move(postFields), {owner, std::move(handler)}, std::move(settings)));
    }

    /// For a request whose answer nobody reads.
    void Request(const std::string& route, PostFields postFields = {}, RequestSettings settings = {});

    /// Like `Request`, but waits its turn in the queue.
    template <class Target, class Handler>
    void SyncRequest(const Target& owner, const std::string& route, PostFields postFields, Handler handler,
                     RequestSettings settings = {}) {
        Enqueue(NewApiRequest(route, std::move(postFields), {owner, std::move(handler)}, std::move(settings)));
    }

    /// Downloads a picture at once, by its path below `IMG_URL` or its full address; an empty path asks for nothing.
    /// The handler takes a `FrameList` or a `SpritePtr`. A picture that fails arrives blank, unless it timed out.
    template <class Target, class Handler>
    void TextureRequest(const Target& owner, const std::string& uri, Handler handler, RequestSettings settings = {}) {
        Send(NewPictureRequest(uri, PictureCallback(owner, std::move(handler)), std::move(settings)));
    }

    /// Like `TextureRequest`, but waits its turn in the queue.
    template <class Target, class Handler>
    void SpriteRequest(const Target& owner, const std::string& uri, Handler handler, RequestSettings settings = {}) {
        Enqueue(NewPictureRequest(uri, PictureCallback(owner, std::move(handler)), std::move(settings)));
    }

    template <class Target, class Handler>
    void GraphQLRequest(const Target& owner, const GraphQueryObject& query, Handler handler,
                        RequestSettings settings = {}) {
        Send(NewGraphQLRequest(query, {owner, std::move(handler)}, std::move(settings)));
    }

    /// Posts the form as it is, so the caller adds the token. It is not retried and waits longer than a request for
    /// its answer, though not for ever, and a failure does not end the
    /// login: it goes to `onFail`, or else shows an error.
    template <class Target, class Handler>
    void UploadRequest(const Target& owner, const std::string& route, const std::vector<FormField>& postForm,
                       Handler handler, RequestSettings settings = {}) {
        Upload(route, postForm, {owner, std::move(handler)}, std::move(settings));
    }

    /// Downloads `url` + `uri` and hands over its text unparsed.
    void JsonFileRequest(const std::string& url, const std::string& uri, Callback<std::string> handler,
                         RequestSettings settings = {});

    /// The entries of the queue, pictures included.
    int SyncRequestCount() const { return static_cast<int>(QueRequests.size()); }
    /// Empties the queue; what has been sent still completes.
    void ClearSyncRequests();
    void StopUploads();

    /// Forgets the login, drops the queue and the uploads, and returns to "Login".
    void Relogin();
    /// What becomes of a failure that nobody handles: the dialog whose "Reconnect" returns to "Login".
    void RequestFailedGenericHandler(const WebComError& webError);

    /// Sets both base addresses back to the configured ones.
    static void RestoreBuiltInUrls();

    /// A picture could not be fetched or decoded; with its address.
    Signal<std::string> onPictureFailed;

private:
    using RequestPtr = std::shared_ptr<WebRequest>;

    static RequestPtr NewApiRequest(const std::string& route, PostFields postFields, Callback<Json> handler,
                                    RequestSettings settings);
    static RequestPtr NewPictureRequest(const std::string& uri, Callback<FrameList> handler, RequestSettings settings);
    static RequestPtr NewGraphQLRequest(const GraphQueryObject& query, Callback<Json> handler,
                                        RequestSettings settings);

    void Send(RequestPtr request);
    void Enqueue(RequestPtr request);
    void AdvanceQueue();

    void OnArrived(const RequestPtr& request, HttpResponse& response);

    void OnCompleted(WebRequest& request, HttpResponse& response);
    /// Shows the dialog of an answer that ends the login; false for any other answer.
    bool ShowEndOfLogin(const WebRequest& request, const HttpResponse& response);
    void OnAnswer(WebRequest& request, HttpResponse& response);
    void OnEmptyAnswer(WebRequest& request, int status);
    void OnTransportFailure(WebRequest& request, const std::string& cause);
    void OnTimeout(WebRequest& request, const std::string& kind);
    void Fail(WebRequest& request, const WebComError& error);
    void DeliverJson(WebRequest& request, const HttpResponse& response);
    void Handle(WebRequest& request, const Json& answer);
    void DeliverPicture(WebRequest& request, HttpResponse& response);

    void Upload(const std::string& route, const std::vector<FormField>& form, Callback<Json> handler,
                RequestSettings settings);
    void OnUploadCompleted(WebRequest& request, const HttpResponse& response);

    void ShowReloginDialog(const std::string& description, const std::string& buttonText);
    void ShowBan(const std::string& message);
    void Reconnect();

    std::deque<RequestPtr> QueRequests;
    std::vector<uint64_t> uploads;
};

} // namespace velmora

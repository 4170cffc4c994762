#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/PostFields.h"
#include "core/net/RequestSettings.h"
#include "core/pictures/FrameList.h"
#include "platform/net/HttpClient.h"

namespace velmora {

/// One request of `WebCom`, from the call to its completion.
struct WebRequest {
    enum class Kind { Api, GraphQL, Picture, File, Upload };

    /// Starts what `settings` holds for the request's duration.
    WebRequest(Kind kind, std::string url, std::string uri, RequestSettings settings);

    /// Releases what `settings` holds. Later calls do nothing.
    void End();

    /// Fit for a log: like `uri`, it lacks the value of a token.
    std::string Address() const { return kind == Kind::GraphQL ? url : url + uri; }
    /// What goes over the wire, with the tokens as they are now.
    HttpRequest ToHttp() const;

    bool ExpectsJson() const { return kind == Kind::Api || kind == Kind::GraphQL; }
    bool HasHandler() const { return onJson || onPicture || onText; }
    /// Also true once its owner is gone: a caller who took charge of failures never wanted the dialog.
    bool HasFailureCallback() const { return !settings.onFail.IsOwnedBy({}); }

    Kind kind;
    std::string url;
    /// The route or path that follows `url`; for GraphQL, the body.
    std::string uri;
    RequestSettings settings;
    PostFields postFields;

    /// The digest of the picture from there that a view shows as it is asked for again: the same bytes are not decoded
    /// again, since an animation is decoded whole each time, some megabytes of frames that would only go again.
    std::string shownPicture;

    Callback<Json> onJson;
    Callback<FrameList> onPicture;
    Callback<std::string> onText;

private:
    void AddForm(HttpRequest& http) const;
    void AddGraphQLBody(HttpRequest& http) const;

    /// The address as it was given.
    std::string sentAddress;
    std::shared_ptr<void> busyShare;
};

} // namespace velmora

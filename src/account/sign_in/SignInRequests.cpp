/*
 * Builds and sends the requests shared by the account routes, adding the device fields and
 * starting each request without cookies.
 */
#include "account/sign_in/SignInRequests.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"

namespace velmora {

PostFields WithDeviceFields(PostFields fields, DeviceOrder order) {
    if (order == DeviceOrder::IdFirst) fields.Add("device_id", StaticData.GetDeviceId());
    return fields.Add("device_os", StaticData.GetDeviceOs())
        .Add("device_id", StaticData.GetDeviceId())
        .Add("app_ver", Platform::Current().settings.applicationVersion);
}

// The request belongs to WebCom, while the handler keeps its own owner inside the wrapping lambda.
void SendSignInRequest(const std::string& route, PostFields fields, const Callback<Json>& handler,
                       RequestSettings settings) {
    // Comes before the request, or the cookies of the previous session would go along with it.
    Platform::Current().http.ClearCookies();
    WebCom::instance->Request(
        WebCom::instance, route, std::move(fields), [handler](const Json& answer) { handler(answer); },
        std::move(settings));
}

// Works on the value's text, so the strings "False" and "FALSE" count too.
bool IsFalse(const Json& value) {
    return EqualsIgnoringCase(value.Text(), "false");
}

} // namespace velmora

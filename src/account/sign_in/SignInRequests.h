#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/PostFields.h"
#include "core/net/RequestSettings.h"

namespace velmora {

/// Which of the two device fields goes first; the routes differ in it.
enum class DeviceOrder { OsFirst, IdFirst };

/// The fields, followed by those that describe the device and the client.
PostFields WithDeviceFields(PostFields fields, DeviceOrder order = DeviceOrder::OsFirst);

/// Sends a request that must not carry the cookies of an earlier login.
void SendSignInRequest(const std::string& route, PostFields fields, const Callback<Json>& handler,
                       RequestSettings settings = {});

/// Whether the value is "false" in any case, which is how the account routes say "none".
bool IsFalse(const Json& value);

} // namespace velmora

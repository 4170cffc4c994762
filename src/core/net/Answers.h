#pragma once

#include "base/Json.h"

namespace velmora {

/// Whether the answer's "status" is "1".
bool IsAccepted(const Json& answer);

/// Shows the answer's "message" in the error dialog, when it has one.
void ShowMessage(const Json& answer);

/// The same as a short notice, which needs no tap.
void NotifyMessage(const Json& answer);

/// True for any answer that is not accepted, after showing its message: `if (ShowRefusal(answer)) return;`.
bool ShowRefusal(const Json& answer);

} // namespace velmora

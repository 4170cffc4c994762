#pragma once

#include "base/Json.h"

namespace velmora {

/// Whether the answer's "status" is "1".
bool IsAccepted(const Json& answer);

/// Whether the answer's "status" is "0". An answer without one is neither accepted nor a refusal.
bool IsRefusal(const Json& answer);

/// Shows the answer's "message" in the error dialog, when it has one.
void ShowMessage(const Json& answer);

/// The same as a short notice, which needs no tap.
void NotifyMessage(const Json& answer);

/// True for any answer that is not accepted, after showing its message: `if (ShowRefusal(answer)) return;`.
bool ShowRefusal(const Json& answer);

/// The same for the routes that succeed without a "status": true for a refusal and for what cannot be read.
bool ShowFailure(const Json& answer);

} // namespace velmora

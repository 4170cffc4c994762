#pragma once

#include "base/Json.h"

namespace velmora {

enum class SignInOutcome { Unreadable, Refused, NoLady, HasLady };

/// An accepted answer that lacks anything which the client goes on to need is `Unreadable`.
SignInOutcome OutcomeOf(const Json& answer);

/// Takes the token, the ids, the chat credentials and the pending prompts of an accepted answer into the shared state.
void AdoptSignIn(const Json& answer);

} // namespace velmora

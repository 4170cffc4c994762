#pragma once

#include "base/Callback.h"
#include "platform/services/SocialSignIn.h"

namespace velmora {

/// Starts the Facebook service if need be. `onReady` never runs when it cannot be started.
void WhenFacebookIsReady(Action onReady);

/// Shows Facebook's login dialogue, and tells the player when it ends in an error, unless `onDone`'s owner has gone or
/// given the dialogue up meanwhile.
void LogInToFacebook(Callback<SocialResult> onDone);

/// Whether the dialogue gave a token that the game's server can use.
bool HasUsableToken(const SocialResult& result);

} // namespace velmora

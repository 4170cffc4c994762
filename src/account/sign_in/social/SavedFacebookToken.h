#pragma once

#include <optional>

#include "platform/services/SocialSignIn.h"

/// The Facebook access token that outlives the process, in the credential store.
namespace velmora::SavedFacebookToken {

/// It is saved as expiring in 14 days, whatever its own expiry, so that it is refreshed in good time.
void Save(const AccessToken& token);
/// Nothing when there is none, or it cannot be read.
std::optional<AccessToken> Load();

} // namespace velmora::SavedFacebookToken

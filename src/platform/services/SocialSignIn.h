#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace velmora {

struct AccessToken {
    std::string tokenString;
    std::string userId;
    /// Unix seconds, as is `lastRefresh`.
    int64_t expirationTime = 0;
    std::vector<std::string> permissions;
    std::optional<int64_t> lastRefresh;
    std::string graphDomain;
};

struct SocialResult {
    bool Succeeded() const { return !isCancelled && error.empty(); }

    bool isCancelled = false;
    std::string error = {};
    /// After a login or a refresh.
    std::optional<AccessToken> token = {};
    /// The JSON text that answers a Graph request.
    std::string rawResult = {};
};

/// Sign-in with a social network's account. Its app events go through `Analytics`.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    /// `onDone` is called whether or not it worked: ask `IsInitialized`.
    virtual void Initialize(Action onDone) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the service that the player has come back to the game.
    virtual void ActivateApp() = 0;

    /// Shows the login dialogue; on success its token becomes the current one, as does a refreshed token.
    virtual void LogIn(std::vector<std::string> readPermissions, Callback<SocialResult> onDone) = 0;
    virtual void RefreshToken(Callback<SocialResult> onDone) = 0;
    virtual void GraphGet(const std::string& query, Callback<SocialResult> onDone) = 0;

    bool IsLoggedIn() const { return currentToken.has_value(); }

    std::optional<AccessToken> currentToken;
};

} // namespace velmora

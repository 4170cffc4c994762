#pragma once

#include <string>

#include "base/Callback.h"
#include "core/net/TapGuard.h"

namespace velmora {

/// Why a request brought no answer.
struct WebComError {
    bool isNetworkError = false; ///< It timed out.
    bool isHttpError = false;    ///< It failed in any other way.
    std::string error = {};
};

/// Flags that change how a request travels; join them with `|`.
enum class RequestOptions {
    None = 0,
    NoCache = 32, ///< The picture bypasses the response cache.
    NoRetry = 64, ///< One retry instead of three.
};

constexpr RequestOptions operator|(RequestOptions a, RequestOptions b) {
    return static_cast<RequestOptions>(static_cast<int>(a) | static_cast<int>(b));
}

/// What a request may have besides its route and its handler: `{.holding = isButtonClicked, .busy = true}`.
///
/// The first three end with the request, however it ends, and just before its handler or `onFail` runs.
struct RequestSettings {
    /// The guard that stays up meanwhile.
    TapGuard::Hold holding = {};
    /// Shows the shell's busy circle meanwhile.
    bool busy = false;
    /// The place to hide a screen's own spinner.
    Action onEnd = {};

    /// Takes the place of the "Reconnect" dialog.
    Callback<WebComError> onFail = {};
    /// The download's progress, in percent.
    Callback<float> onProgress = {};
    RequestOptions options = RequestOptions::None;
    /// For a request that spends or earns: once the server has accepted it, the shell asks for her balances again,
    /// before the handler's own requests and also when the handler's screen has gone.
    bool refreshesBalances = false;
    /// For a caller who counts pictures: one that timed out arrives as the blank picture too.
    bool blankOnTimeout = false;

    bool Has(RequestOptions option) const { return (options | option) == options; }
};

} // namespace velmora

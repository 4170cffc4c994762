#include "platform/stand_ins/SocialStandIn.h"

namespace velmora {

namespace {

constexpr int64_t kTokenLifetimeSeconds = 60 * 24 * 3600;

} // namespace

void SocialStandIn::Initialize(Action onDone) {
    context.Later([=, this] {
        isInitialized = isInitialized || !context.TakeOutcome("social", {"unavailable"});
        onDone();
    });
}

void SocialStandIn::LogIn(std::vector<std::string> readPermissions, Callback<SocialResult> onDone) {
    if (!isInitialized) return context.Later([=] { onDone({.error = "The service is not initialised"}); });
    const auto end = [=, this](const std::string& outcome) { onDone(EndLogin(outcome, readPermissions)); };
    if (const auto outcome = context.TakeOutcome("social", {"accepted", "cancelled", "denied", "no-token"})) {
        return context.Later([=] { end(*outcome); });
    }
    context.Ask(
        {"Test sign-in", "Continue with a test account?\nNo social network is contacted.", {"Continue", "Cancel"}},
        [=](StandInContext::Choice button) { end(button == 0 ? "accepted" : "cancelled"); });
}

void SocialStandIn::RefreshToken(Callback<SocialResult> onDone) {
    context.Later([=, this] {
        const bool fails = !currentToken || context.TakeOutcome("social", {"refresh-failed"});
        onDone(fails ? SocialResult{.error = "The token cannot be refreshed"} : IssueToken(currentToken->permissions));
    });
}

void SocialStandIn::GraphGet(const std::string& query, Callback<SocialResult> onDone) {
    context.Later([=, this] {
        if (!currentToken || !query.starts_with("me/picture") || context.TakeOutcome("social", {"graph-failed"})) {
            return onDone({.error = "The Graph request failed"});
        }
        const Json picture = Json::Object{{"url", context.setup.assetsUrl + "img/social/profile.jpg"}};
        onDone({.rawResult = Json(Json::Object{{"data", picture}}).Serialize()});
    });
}

SocialResult SocialStandIn::EndLogin(const std::string& outcome, const std::vector<std::string>& permissions) {
    if (outcome == "accepted") return IssueToken(permissions);
    if (outcome == "denied") return {.error = "Permission denied"};
    return {.isCancelled = outcome == "cancelled"};
}

SocialResult SocialStandIn::IssueToken(std::vector<std::string> permissions) {
    const int64_t now = context.UnixSeconds();
    currentToken = AccessToken{.tokenString = "test-token-" + std::to_string(now),
                               .userId = "test-user",
                               .expirationTime = now + kTokenLifetimeSeconds,
                               .permissions = std::move(permissions),
                               .lastRefresh = now,
                               .graphDomain = "test"};
    return {.token = currentToken};
}

} // namespace velmora

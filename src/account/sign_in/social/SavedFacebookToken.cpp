/*
 * Stores a Facebook access token as one JSON record in the credential store and reads it back.
 * Save and Load have to agree on the field names and on how each value is written. The expiry that
 * Load returns is the one Save made up, not the service's.
 */
#include "account/sign_in/social/SavedFacebookToken.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"

namespace velmora::SavedFacebookToken {
namespace {

constexpr char kKey[] = "facebook_token";
// Counted in seconds to match Unix time: 14 days are 1209600, so a token saved at 1000000 is
// stored as expiring at 2209600.
constexpr std::chrono::seconds kLifetime = std::chrono::days(14);

} // namespace

void Save(const AccessToken& token) {
    // The list is serialised to text and stored as a string inside the record, which is why Load
    // has to parse a second time.
    const Json permissions = Json::List(token.permissions.begin(), token.permissions.end());
    const Json record = Json::Object{
        {"TokenString", token.tokenString},
        {"ExpirationTime", static_cast<int64_t>(Time::UnixTime()) + kLifetime.count()},
        {"Permissions", permissions.Serialize()},
        {"UserId", token.userId},
        {"LastRefresh", token.lastRefresh ? Json(*token.lastRefresh) : Json(nullptr)},
        {"GraphDomain", token.graphDomain},
    };
    Platform::Current().credentials.SetString(kKey, record.Serialize());
}

std::optional<AccessToken> Load() {
    const Json record = Json::Parse(Platform::Current().credentials.GetString(kKey));
    // Without this field there is no token to use, so the rest of the record is not looked at.
    if (!record.Has("TokenString")) return std::nullopt;

    const Json permissions = Json::Parse(record.TryGetString("Permissions"));
    std::vector<std::string> names;
    for (const Json& name : permissions.Items()) names.push_back(name.Text());
    // LastRefresh may have been written as null, and is therefore parsed as an optional number.
    return AccessToken{.tokenString = record.TryGetString("TokenString"),
                       .userId = record.TryGetString("UserId"),
                       .expirationTime = record.TryGetLong("ExpirationTime"),
                       .permissions = std::move(names),
                       .lastRefresh = ParseLong(record["LastRefresh"].Text()),
                       .graphDomain = record.TryGetString("GraphDomain")};
}

} // namespace velmora::SavedFacebookToken

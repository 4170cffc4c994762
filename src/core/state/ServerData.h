#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// The configuration of the chosen game server.
struct ServerState {
    /// Reads the server-information answer. Throws at a malformed value, keeping what it read before.
    void Parse(const Json& answer);

    /// Reads the window of the payment promotion, which player-data answers carry too.
    void ParsePaymentPromo(const Json& answer);
    bool HavePaymentPromo() const;

    std::string version; ///< The server code: "int", "bg", "ar", "development" ...
    std::string country_code;
    std::vector<std::string> allowed_versions;
    std::vector<std::string> alternative_logins_disabled_for;
    bool link_account_enabled = true;

    std::string default_lang = "en";
    std::string currentTranslationsVersion;
    std::string cache_version;

    std::string server_url;
    std::string assets_url;
    std::string lady_image_url;
    std::string chat_url;
    std::string gate_url;
    std::string game_url;
    std::string graphQL_url;
    bool ar_redirect = false;
    std::string ar_redirect_url;

    std::string social_facebook_page;
    std::string social_instagram;
    std::string social_youtube;
    std::string social_pinterest;
    std::string social_twitter;
    std::string social_blog_page;
    std::string forum_link;
    std::string help_link;
    std::string terms_url;
    std::string privacy_url;

    int payment_promo_start = 0; ///< In server time, like its end.
    int payment_promo_end = 0;
    float payment_promo_multiplier = 0;

    bool logging_network_errors = false;
    bool logging_cache_errors = false;
    bool enabled_etag_cache = true;
    bool enabled_etag_profiling = false;
};

inline ServerState ServerData;

} // namespace velmora

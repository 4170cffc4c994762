/*
 * Merges server answers into the server state key by key: a key that is absent leaves the earlier
 * value standing, apart from the lady image address, which is worked out anew at each call.
 * `Parse` also reaches outside the state: a changed cache version empties the eTag cache, and a
 * server time resets the clock. The promotion window is later measured against that same clock.
 */
#include "core/state/ServerData.h"

#include "core/net/eTagCache.h"
#include "core/state/AnswerReads.h"
#include "core/state/ServerTime.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

// The incoming version doubles as the lookup's default, so a device with nothing stored compares
// equal and clears nothing. With "3" stored, "3" keeps the cache and "4" clears it. Saving comes
// last, so an interruption leads to another clearing, not to stale entries.
void AdoptCacheVersion(const std::string& version) {
    Preferences& preferences = Platform::Current().preferences;
    if (preferences.GetString("cache_version", version) != version) eTagCache::ClearCache();
    preferences.SetString("cache_version", version);
    preferences.Save();
}

} // namespace

void ServerState::Parse(const Json& answer) {
    if (answer.Has("allowed_versions")) {
        // Taken before the old list is cleared, so a value that is no list throws while the old
        // one still stands.
        const Json::List& versions = answer["allowed_versions"].AsList();
        allowed_versions.clear();
        for (const Json& allowed : versions) allowed_versions.push_back(allowed.Text());
    }
    ReadIfPresent(answer, "country_code", country_code);
    ReadIfPresent(answer, "version", version);
    ReadIfPresent(answer, "cache_version", cache_version);
    if (answer.Has("cache_version")) AdoptCacheVersion(cache_version);

    ReadIfPresent(answer, "server_url", server_url);
    ReadIfPresent(answer, "assets_url", assets_url);
    ReadIfPresent(answer, "chat_url", chat_url);
    ReadIfPresent(answer, "gate_url", gate_url);
    ReadIfPresent(answer, "game_url", game_url);
    ReadIfPresent(answer, "graphQL_url", graphQL_url);
    ReadIfPresent(answer, "default_lang", default_lang);
    ReadIfPresent(answer, "social_facebook_page", social_facebook_page);
    ReadIfPresent(answer, "social_instagram", social_instagram);
    ReadIfPresent(answer, "social_youtube", social_youtube);
    ReadIfPresent(answer, "social_pinterest", social_pinterest);
    ReadIfPresent(answer, "social_twitter", social_twitter);
    ReadIfPresent(answer, "social_blog_page", social_blog_page);
    ReadIfPresent(answer, "forum_link", forum_link);
    ReadIfPresent(answer, "help_link", help_link);
    ReadIfPresent(answer, "tos_link", terms_url);
    ReadIfPresent(answer, "pp_link", privacy_url);
    // Has to stay below the reads of `game_url` and `version`, which the fallback joins. A game
    // address ending in "play/" and version "bg" give one ending in "play/photos/bg"; no slash is
    // added between the address and "photos".
    lady_image_url = answer.TryGetString("images_path", game_url + "photos/" + version);

    link_account_enabled = answer.TryGetBool("link_account_android", link_account_enabled);
    logging_network_errors = answer.TryGetBool("logging_network_errors", logging_network_errors);
    logging_cache_errors = answer.TryGetBool("logging_cache_errors", logging_cache_errors);
    enabled_etag_profiling = answer.TryGetBool("enabled_etag_profiling", enabled_etag_profiling);
    enabled_etag_cache = answer.TryGetBool("enabled_etag_cache", enabled_etag_cache);

    ParsePaymentPromo(answer);
    if (answer.Has("server_time")) ServerTime::SetTime(answer["server_time"].AsInt());
    ar_redirect = answer.TryGetBool("ar_redirect", ar_redirect);
    ReadIfPresent(answer, "ar_redirect_url", ar_redirect_url);
    ReadIfPresent(answer, "translations_manifest_version", currentTranslationsVersion);
}

void ServerState::ParsePaymentPromo(const Json& answer) {
    ReadIfPresent(answer, "payments_promo_starttime", payment_promo_start);
    ReadIfPresent(answer, "payments_promo_endtime", payment_promo_end);
    ReadIfPresent(answer, "payments_promo_multiplier", payment_promo_multiplier);
}

bool ServerState::HavePaymentPromo() const {
    // Both ends are exclusive: a window of 100 to 200 holds from 101 to 199. While both are still
    // 0, no time fits.
    const int now = ServerTime::GetTime();
    return payment_promo_start < now && now < payment_promo_end;
}

} // namespace velmora

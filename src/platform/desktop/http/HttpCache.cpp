/*
 * Keeps answers in SQLite under a hash of their address, with the details in one table and the
 * body in another. Store decides whether an answer is worth keeping, Find hands it back with its
 * validators, and Renew moves its expiry. Find returns stale entries too, so the caller has to
 * compare freshUntil with the time. Statements go through Run, which opens the database on first
 * use and turns a database error into an empty result.
 */
#include "platform/desktop/http/HttpCache.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Hashes.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/desktop/http/CurlLibrary.h"

namespace velmora {

namespace {

/// Addresses can carry tokens, which must not reach the disk.
std::string KeyOf(const std::string& url) {
    return ToHex(Sha1(url));
}

// Text without a leading number gives 0, so a missing Age header takes nothing off the lifetime.
int64_t LeadingNumber(std::string_view text) {
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Lower case lets the searches for directives match however the server spells them.
std::string CacheControl(const HttpResponse& response) {
    return ToLower(response.Header("Cache-Control"));
}

/// For how many seconds the answer may be used without asking again.
int64_t FreshSeconds(const HttpResponse& response, int64_t now) {
    constexpr std::string_view kMaxAge = "max-age=";
    const std::string control = CacheControl(response);
    if (control.find("no-cache") != std::string::npos) return 0;
    if (const size_t at = control.find(kMaxAge); at != std::string::npos) {
        // With "max-age=600" and an Age of 100, 500 seconds are left. The result is negative for
        // an answer that was already too old on arrival.
        return LeadingNumber(control.substr(at + kMaxAge.size())) - LeadingNumber(response.Header("Age"));
    }
    const int64_t expires = Curl().getdate(response.Header("Expires").c_str(), nullptr);
    const int64_t date = Curl().getdate(response.Header("Date").c_str(), nullptr);
    // getdate gives -1 for a missing or unreadable date. Measuring from the server's own Date
    // keeps a wrong local clock out of the lifetime.
    return expires < 0 ? 0 : expires - (date < 0 ? now : date);
}

void CreateTable(Database& database) {
    // The use times have a table of their own, so that noting one does not rewrite a picture.
    database.Run(
        "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, key UNIQUE, content_type, etag, "
        "last_modified, fresh_until, last_used, size)");
    database.Run("CREATE TABLE IF NOT EXISTS bodies (key PRIMARY KEY, body)");
    // Removing, trimming and clearing delete from entries alone and rely on this trigger to take
    // the bodies along.
    database.Run(
        "CREATE TRIGGER IF NOT EXISTS drop_body AFTER DELETE ON entries "
        "BEGIN DELETE FROM bodies WHERE key = old.key; END");
}

} // namespace

NamedTexts HttpCache::Entry::Validators() const {
    NamedTexts headers;
    if (!etag.empty()) headers.emplace_back("If-None-Match", etag);
    if (!lastModified.empty()) headers.emplace_back("If-Modified-Since", lastModified);
    return headers;
}

// Moves the body out, so the entry is spent afterwards. The status can be fixed because Store
// accepts nothing but 200.
HttpResponse HttpCache::Entry::ToResponse(const std::string& url) && {
    return {.status = 200,
            .finalUrl = url,
            .isFromCache = true,
            .headers = {{"Content-Type", contentType}},
            .body = std::move(body)};
}

HttpCache::HttpCache(std::filesystem::path cacheFile) : file(std::move(cacheFile)) {}

std::optional<HttpCache::Entry> HttpCache::Find(const std::string& url, int64_t now) {
    const std::string key = KeyOf(url);
    // The casts fix the type of each column, since std::get would throw on another one and Run
    // does not catch that. The join hides an entry that has no body.
    auto rows =
        Run("SELECT CAST(content_type AS BLOB), CAST(etag AS BLOB), CAST(last_modified AS BLOB), "
            "CAST(body AS BLOB), CAST(IFNULL(fresh_until, 0) AS INTEGER) "
            "FROM entries JOIN bodies USING (key) WHERE key = ?",
            {key});
    if (rows.empty()) return std::nullopt;
    Run("UPDATE entries SET last_used = ? WHERE key = ?", {now, key});
    const auto text = [&](size_t column) { return std::get<std::string>(std::move(rows[0][column])); };
    return Entry{text(0), text(1), text(2), std::get<int64_t>(rows[0][4]), text(3)};
}

void HttpCache::Store(const std::string& url, const HttpResponse& response, int64_t now) {
    if (response.status != 200 || response.isRedirected || response.body.empty()) return;
    // The old copy goes even if the new answer turns out not to be storable. It also frees the
    // unique key for the insert below.
    Remove(url);
    const int64_t lifetime = FreshSeconds(response, now);
    const std::string etag = response.Header("ETag");
    const std::string lastModified = response.Header("Last-Modified");
    // An answer with neither a lifetime nor a validator could be neither used nor confirmed later.
    const bool isReusable = lifetime > 0 || !etag.empty() || !lastModified.empty();
    if (!isReusable || CacheControl(response).find("no-store") != std::string::npos) return;

    // The entry comes first: without its body it is never found, and is trimmed like any other.
    const std::string key = KeyOf(url);
    Run("INSERT INTO entries VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)",
        {key, response.Header("Content-Type"), etag, lastModified, now + lifetime, now,
         static_cast<int64_t>(response.body.size())});
    Run("REPLACE INTO bodies VALUES (?, ?)", {key, response.body});
}

void HttpCache::Renew(const std::string& url, const HttpResponse& response, int64_t now) {
    Run("UPDATE entries SET fresh_until = ? WHERE key = ?", {now + FreshSeconds(response, now), KeyOf(url)});
}

void HttpCache::Remove(const std::string& url) {
    Run("DELETE FROM entries WHERE key = ?", {KeyOf(url)});
}

// Sums sizes from the most recently used entry down and drops those where the sum passes the
// limit. With a limit of 100 and sizes 60, 30 and 20, the sums are 60, 90 and 110, so the last
// goes. Ordering by id as well keeps entries used in the same second from being summed as one.
void HttpCache::Trim(int64_t usedSince, uint64_t maxBytes) {
    Run("DELETE FROM entries WHERE last_used < ? OR id IN (SELECT id FROM "
        "(SELECT id, SUM(size) OVER (ORDER BY last_used DESC, id DESC) AS total FROM entries) WHERE total > ?)",
        {usedSince, static_cast<int64_t>(std::min<uint64_t>(maxBytes, std::numeric_limits<int64_t>::max()))});
}

void HttpCache::Clear() {
    Run("DELETE FROM entries");
}

std::vector<Database::Row> HttpCache::Run(const char* sql, std::initializer_list<Database::Value> parameters) {
    try {
        if (!database) database = Database::OpenOrRecover(file, CreateTable);
        return database->Run(sql, parameters);
    } catch (const Database::Error& error) {
        Log::Warning("The response cache failed: {}", error.what());
        if (error.isDamage) {
            // The connection is let go before its file is deleted; the next call to Run opens a
            // new one.
            database.reset();
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        return {};
    }
}

} // namespace velmora

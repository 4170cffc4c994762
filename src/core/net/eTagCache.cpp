/*
 * Keeps downloaded bytes on disk, one file per key, named by a hash of the key. A save writes a
 * draft beside the real file and renames it over that, so a load meets either the earlier content
 * or the new one, not a part. A failed save returns false, and a full disk also empties the whole
 * folder.
 */
#include "core/net/eTagCache.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/Hashes.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr char kDataSufix[] = "_d";

fs::path WebCachePath() {
    return Platform::Current().device.TemporaryCacheFolder() / "WebCache";
}

fs::path DataFile(const std::string& key) {
    // `+=` extends the file name itself, where `/` would name an entry in a folder below.
    return eTagCache::GetCachePath(key) += kDataSufix;
}

void ReportReadTime(const std::string& key, double seconds) {
    if (seconds > 0.01) {
        // Counting walks the whole folder, so it is left to reads that took over 10 ms.
        std::error_code ignored;
        const auto count = std::distance(fs::directory_iterator(WebCachePath(), ignored), {});
        AnalyticsManager::LogCrashReportData("cache_file_count", std::to_string(count));
    }
    AnalyticsManager::LogCrashReportData("cache_read_time", fmt::to_string(seconds));
    AnalyticsManager::LogCrashReportData("cache_read_url", key);

    // The limits run from the largest down, so a read reports one exception at most: 0.06 s passes
    // the first test and logs "Slow cache read 2".
    if (seconds > 0.1) {
        AnalyticsManager::LogException("Slow cache read 1", "cache read slower than 100ms");
    } else if (seconds > 0.05) {
        AnalyticsManager::LogException("Slow cache read 2", "cache read slower than 50ms");
    } else if (seconds > 0.001) {
        AnalyticsManager::LogException("Slow cache read 3", "cache read slower than 1ms");
    }
}

void WriteWhole(const fs::path& path, std::string_view data) {
    const fs::path draft = fs::path(path) += ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    file.close();
    // Checked after `close`, because buffered bytes may fail to reach the disk only then. Throwing
    // here skips the rename and leaves the earlier file in place.
    if (!file) throw std::system_error(errno, std::generic_category(), draft.string());
    fs::rename(draft, path);
}

} // namespace

fs::path eTagCache::GetCachePath(const std::string& key) {
    std::error_code ignored;
    fs::create_directories(WebCachePath(), ignored);
    // Base64 can contain "/", which would split the name into folders. "_" is not in its standard
    // alphabet, so the swap makes no two names equal.
    return WebCachePath() / Replace(ToBase64(Sha1(key)), "/", "_");
}

bool eTagCache::CheckIfCachedFileExists(const std::string& key) {
    std::error_code ignored;
    return fs::is_regular_file(DataFile(key), ignored);
}

std::optional<std::string> eTagCache::LoadCache(const std::string& key) {
    if (!CheckIfCachedFileExists(key)) return std::nullopt;
    const double start = SecondsSinceStart();
    std::ostringstream data;
    data << std::ifstream(DataFile(key), std::ios::binary).rdbuf();
    if (ServerData.enabled_etag_profiling) ReportReadTime(key, SecondsSinceStart() - start);
    // Inserting a buffer that yields no characters sets the fail bit, so a file that is empty or
    // did not open gives nothing rather than an empty string.
    if (!data) return std::nullopt;
    return std::move(data).str();
}

bool eTagCache::SaveDataToCache(const std::string& key, std::string_view data) {
    if (data.empty()) return false;
    try {
        WriteWhole(DataFile(key), data);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cache error => {}", error.what());
        if (error.code() == std::errc::no_space_on_device) {
            // Makes room for later saves; this one is not tried again and still returns false.
            ClearCache();
        } else if (ServerData.logging_cache_errors) {
            AnalyticsManager::LogException(error);
        }
        return false;
    }
}

// At once, so that a language loaded later in the same frame cannot come from the outdated cache.
void eTagCache::ClearCache() {
    std::error_code ignored;
    // The folder goes too, and `GetCachePath` makes it again on its next call.
    fs::remove_all(WebCachePath(), ignored);
    Log::Info("cache cleared");
}

} // namespace velmora

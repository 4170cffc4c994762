/*
 * Hands the HTTP client an age limit and a size limit for its response cache, and notes the time
 * in the device's preferences.
 */
#include "home/screen/CacheUpkeep.h"

#include "core/state/ServerTime.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Preferences.h"

namespace velmora {
namespace {

constexpr char kLastUpkeepKey[] = "last_cache_optimization";
constexpr std::chrono::days kMaxAge{14};
// 4 shifted by 30 bits is 4 GiB; the operand is widened first because the result does not fit in
// 32 bits.
constexpr uint64_t kMaxBytes = uint64_t{4} << 30;

} // namespace

void KeepUpResponseCache() {
    Platform& platform = Platform::Current();
    const int64_t now = ServerTime::GetTime();
    if (platform.preferences.HasKey(kLastUpkeepKey)) {
        if (now <= platform.preferences.GetLong(kLastUpkeepKey)) return;
        platform.http.TrimCache(kMaxAge, kMaxBytes);
    }
    platform.preferences.SetInt(kLastUpkeepKey, now);
}

} // namespace velmora

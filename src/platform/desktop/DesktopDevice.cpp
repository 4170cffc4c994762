#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>
#include <array>
#include <memory>

#include "base/Hashes.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/desktop/GlibLibrary.h"
#include "platform/desktop/storage/EncryptedFile.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

constexpr size_t kIdBytes = 16;

std::string LoadOrMakeId(const std::filesystem::path& file) {
    std::string id = ReadFile(file).value_or("");
    if (id.size() == kIdBytes * 2 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    id = ToHex(RandomBytes(kIdBytes));
    ReplaceFile(file, id);
    return id;
}

/// Links come from the server, and must not name a local file or a program's own scheme.
bool IsWebOrMailLink(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

bool LaunchBrowser(std::string url) try {
    std::string program = "xdg-open";
    std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    return Glib().spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                              nullptr);
} catch (const std::runtime_error& error) {
    Log::Warning("Cannot open a link: {}", error.what());
    return false;
}

} // namespace

DesktopDevice::DesktopDevice(const DesktopFolders& folders, bool isIsolated)
    : id(LoadOrMakeId(folders.data / "device-id")), cacheFolder(folders.cache), isIsolated(isIsolated) {}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (isIsolated || getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isLive = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // The query may hold a token.
    const std::string page = url.substr(0, url.find_first_of("?#"));
    const bool isOpened = IsWebOrMailLink(url) && (isIsolated || LaunchBrowser(url));
    Log::Write(isOpened ? Log::Level::Info : Log::Level::Warning, (isOpened ? "Opened " : "Cannot open ") + page);
    return isOpened;
}

} // namespace velmora

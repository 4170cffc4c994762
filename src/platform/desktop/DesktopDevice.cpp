#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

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

/// The program that opens links for the desktop, or none if it cannot be started. It is left for `Poll` to reap, since
/// only how it ends tells whether it found a browser.
std::optional<pid_t> LaunchBrowser(std::string url) try {
    std::string program = "xdg-open";
    std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    GPid launched = 0;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    if (!Glib().spawn_async(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &launched, nullptr))
        return std::nullopt;
    return launched;
} catch (const std::runtime_error& error) {
    Log::Warning("Cannot open a link: {}", error.what());
    return std::nullopt;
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

bool DesktopDevice::OpenUrl(const std::string& url, std::function<void()> onGivenUp) {
    // The query may hold a token.
    const std::string page = url.substr(0, url.find_first_of("?#"));
    std::optional<pid_t> program;
    if (IsWebOrMailLink(url) && !isIsolated) program = LaunchBrowser(url);
    const bool isOpened = IsWebOrMailLink(url) && (isIsolated || program);
    Log::Write(isOpened ? Log::Level::Info : Log::Level::Warning, (isOpened ? "Opened " : "Cannot open ") + page);
    if (program) openings.push_back({*program, std::move(onGivenUp)});
    return isOpened;
}

void DesktopDevice::Poll() {
    std::vector<std::function<void()>> givenUp;
    std::erase_if(openings, [&givenUp](Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.program, &status, WNOHANG);
        // xdg-open ends with an error where it found no browser, or where the one it found would not show the page.
        if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) givenUp.push_back(opening.onGivenUp);
        return ended != 0;
    });
    // Called once the list is whole again, since one may open another link.
    for (const auto& onGivenUp : givenUp) {
        Log::Warning("No browser opened a link");
        if (onGivenUp) onGivenUp();
    }
}

} // namespace velmora

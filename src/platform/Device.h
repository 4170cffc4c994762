#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

/// The machine that the game runs on. Its pauses and resumes arrive as `Window` events.
class Device {
public:
    virtual ~Device() = default;

    /// Stays the same for as long as the game's data stays on the device.
    virtual std::string Id() const = 0;

    /// Whether there is any network at all; a server may still be out of reach.
    virtual bool IsNetworkReachable() const = 0;

    /// Opens an http, https or mailto link outside the game; false for any other link and where nothing can open it.
    /// A program that took the link may still fail to show it: `onGivenUp` then runs, from `Poll`.
    virtual bool OpenUrl(const std::string& url, std::function<void()> onGivenUp) = 0;
    bool OpenUrl(const std::string& url) { return OpenUrl(url, {}); }

    /// Once a frame: hears how the programs that took links have ended.
    virtual void Poll() {}

    /// An existing folder for files that the system may delete between runs.
    virtual std::filesystem::path TemporaryCacheFolder() const = 0;
};

} // namespace velmora

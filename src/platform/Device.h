#pragma once

#include <filesystem>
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

    /// Opens an http, https or mailto link outside the game; false for any other link and on failure.
    virtual bool OpenUrl(const std::string& url) = 0;

    /// An existing folder for files that the system may delete between runs.
    virtual std::filesystem::path TemporaryCacheFolder() const = 0;
};

} // namespace velmora

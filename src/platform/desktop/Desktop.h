#pragma once

#include <filesystem>
#include <memory>

#include "platform/Platform.h"
#include "platform/Window.h"

namespace velmora {

struct DesktopOptions {
    /// Keeps off the user's desktop: credentials go to the file, links are only logged, and the picker and the
    /// share sheet use "pictures" in the device folder. For the driver and for tests.
    bool isIsolated = false;
};

/// The platform of a desktop, which keeps its files in `settings.deviceFolder` or else in the XDG folders.
std::unique_ptr<Platform> MakeDesktopPlatform(Clock& clock, const Settings& settings, DesktopOptions options = {});

/// The real time.
std::unique_ptr<Clock> MakeDesktopClock();

/// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL ES 3.
std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options);

/// Where `CommandLine` looks for settings unless it is told otherwise.
std::filesystem::path DesktopSettingsFile();

} // namespace velmora

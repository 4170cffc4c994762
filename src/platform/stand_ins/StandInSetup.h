#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/Preferences.h"

namespace velmora {

/// What the stand-in services need of the device.
struct StandInSetup {
    std::string deviceId;
    /// The social profile's picture is "img/social/profile.jpg" below it.
    std::string assetsUrl;
    /// Takes "analytics.jsonl" and "crash-reports.jsonl".
    std::filesystem::path reportFolder;
    /// The picker offers what is in this folder, and shared files are saved below it. It is asked for when needed,
    /// since finding the desktop's own folder loads a library.
    std::function<std::filesystem::path()> pictureFolder;
    /// What the services remember between runs, apart from the game's own preferences.
    std::shared_ptr<Preferences> memory;
};

} // namespace velmora

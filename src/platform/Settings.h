#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// What is configured rather than built in. The defaults suit a sandbox on its usual port.
struct Settings {
    /// The defaults for a sandbox at `origin`, such as "http://127.0.0.1:8750".
    static Settings ForSandbox(const std::string& origin);

    /// Ends in "?route=" and the route prefix.
    std::string apiUrl = "http://127.0.0.1:8750/api?route=";
    std::string developmentApiUrl = "http://127.0.0.1:8750/api?route=";
    std::string assetsUrl = "http://127.0.0.1:8750/velmora/v4/";
    /// Shared with the server, which checks claims of video rewards against it.
    std::string rewardHashKey = "sandbox-reward-hash-key-00000000";
    std::string mediationAppKey = "00000000";
    std::string attributionKey = "sandboxAttributionKey0";
    std::string applicationId = "bg.quorvane.velmora.runwaria";
    std::string applicationVersion = "1.0.0";
    /// The page that the update prompt opens.
    std::string storeUrl = "http://127.0.0.1:8750/store";
    /// Holds all that the game keeps on this device; empty for the user's standard folders.
    std::filesystem::path deviceFolder;
};

} // namespace velmora

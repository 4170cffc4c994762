#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// What is configured rather than built in. The defaults suit a sandbox on its usual port.
struct Settings {
    static constexpr const char* kSandboxOrigin = "http://127.0.0.1:8470";

    Settings();
    static Settings ForSandbox(const std::string& origin);
    /// Points every address at the sandbox at `origin`.
    void UseSandbox(const std::string& origin);

    /// Ends in "?route=" and the route prefix.
    std::string apiUrl;
    std::string developmentApiUrl;
    std::string assetsUrl;
    /// Shared with the server, which checks claims of video rewards against it.
    std::string rewardHashKey = "sandbox-reward-hash-key-00000000";
    std::string mediationAppKey = "00000000";
    std::string attributionKey = "sandboxAttributionKey0";
    std::string applicationId = "bg.quorvane.velmora.runwaria";
    std::string applicationVersion = "1.0.0";
    /// The page that the update prompt opens.
    std::string storeUrl;
    /// A developer's own JSON object of user names and passwords, for quick sign-in. None ships with the game.
    std::filesystem::path testAccountsFile;
    // What the developers' test screens reach instead of the game's servers.
    std::string testChatUrl;
    std::string testAssetsUrl;
    std::string testPlayerId = "1001";
    std::string testLadyId = "2001";
    /// Holds all that the game keeps on this device; empty for the user's standard folders.
    std::filesystem::path deviceFolder;
};

} // namespace velmora

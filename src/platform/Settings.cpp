/*
 * Derives the sandbox's addresses from one origin; the constructor has already applied the default
 * one when `ForSandbox` replaces it.
 */
#include "platform/Settings.h"

namespace velmora {

Settings::Settings() {
    UseSandbox(kSandboxOrigin);
}

Settings Settings::ForSandbox(const std::string& origin) {
    Settings settings;
    settings.UseSandbox(origin);
    return settings;
}

void Settings::UseSandbox(const std::string& origin) {
    // Adds a slash only where none ends the origin: "host" and "host/" both give "host/store".
    const std::string root = origin.ends_with('/') ? origin : origin + "/";
    apiUrl = root + "api?route=mobile/";
    developmentApiUrl = root + "api?route=dev/";
    assetsUrl = root + "assets/";
    storeUrl = root + "store";
    testChatUrl = root + "chat/";
    testAssetsUrl = assetsUrl;
}

} // namespace velmora

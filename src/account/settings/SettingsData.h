#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// What the server keeps of the player's account and public profile.
struct SettingsData {
    static SettingsData Parse(const Json& answer);

    std::string info; ///< The profile's description.
    bool hasAvatar = false;
    std::string avatarUrl;
    int changeNamePrice = 0; ///< In diamonds.
    bool subscribedToMarketingMaterials = false;
};

} // namespace velmora

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "avatar/items/HumanAppearance.h"
#include "base/Json.h"

namespace velmora {

/// What a new lady starts as, and what may be chosen for her.
struct AppearanceOffer {
    /// Empty for an answer that holds no offer, or a malformed one.
    static std::optional<AppearanceOffer> Parse(const Json& answer);

    /// One item of each type, each in one of its colours.
    std::vector<AppearancePtr> RandomLook() const;

    std::map<AppearanceType, std::string> categoryNames;
    std::map<AppearanceType, std::vector<AppearancePtr>> appearanceRepo;
    /// Her "appearance" and "clothes", as the model reads them.
    Json startingAppearance;
};

} // namespace velmora

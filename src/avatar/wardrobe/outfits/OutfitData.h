#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// A named set of clothes, which the server keeps.
struct OutfitData {
    static constexpr int MinNameLength = 1;
    static constexpr int MaxNameLength = 30;

    static std::vector<OutfitData> ParseAll(const Json& outfits);
    static bool IsValidName(std::string_view name);

    // Both in any letter case.
    bool IsNamed(std::string_view text) const;
    bool Matches(std::string_view search) const;

    std::string id;
    std::string name;
};

} // namespace velmora

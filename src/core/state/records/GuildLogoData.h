#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// One of the two parts of a club's logo: the big background, or the small emblem drawn over it.
struct GuildLogoData {
    std::string id;
    std::string type;
    std::string num;
    std::string color;
    float top = 0; ///< The emblem's offset from the background's top left corner, in the background's pixels.
    float left = 0;

    /// Reads one part; an answer's "logo" holds the big one under "1" and the small one under "2".
    static GuildLogoData Parse(const Json& part);

    /// The name under which `IconsManager::GetIconClub` finds the part's picture.
    std::string ToString() const;

    /// Parts are equal when they show the same picture.
    bool operator==(const GuildLogoData& other) const;
};

} // namespace velmora

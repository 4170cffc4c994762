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
    /// The picture's name when it came ready-made, as `PlayerData` keeps her own; otherwise built from the parts.
    std::string formattedLogo;

    /// Reads one part; a logo object holds the big one under "1" and the small one under "2".
    static GuildLogoData Parse(const Json& part);
    /// A part whose picture's name is all that is known.
    static GuildLogoData FromText(std::string formatted, float left = 0, float top = 0);

    /// The name under which `IconsManager::GetIconClub` finds the part's picture: "{type}-{num}-{color}".
    std::string ToString() const;
    /// A part that the answer left out, which shows no picture.
    bool IsEmpty() const;

    /// Parts are equal when they show the same picture.
    bool operator==(const GuildLogoData& other) const;
};

/// A club's logo, as every answer that shows one gives it.
struct GuildLogo {
    /// Reads a "logo" object; the big part has no offset, and a part that is missing is empty.
    static GuildLogo Parse(const Json& logo);

    GuildLogoData big;
    GuildLogoData small;
};

} // namespace velmora

#pragma once

#include <string_view>

#include "core/state/records/GuildLogoData.h"
#include "core/state/records/LeagueType.h"
#include "core/state/records/Resource.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// The small pictures of the sheets below "Icons/", by name in any case. One that is missing is logged, and is empty.
class IconsManager {
public:
    /// Currencies, resources and boosters.
    static SpritePtr GetIcon(std::string_view name);
    static SpritePtr GetIcon(Resource resource);

    static SpritePtr GetIconClub(std::string_view name);
    /// A part of a club's logo; null, and nothing logged, for a part that the answer left out.
    static SpritePtr GetIconClub(const GuildLogoData& part);
    static SpritePtr GetIconPopularity(std::string_view name);
    static SpritePtr GetIconCrown(std::string_view name);
    /// Each league's own crown.
    static SpritePtr GetIconCrown(LeagueType type);
    static SpritePtr GetIconTrophy(std::string_view id);
    static SpritePtr GetCategoryIcon(std::string_view name);
    static SpritePtr GetIconChest(std::string_view name);
    /// The flag of a language or a server; null for a code that has none.
    static SpritePtr GetFlag(std::string_view code);

    /// A material for particles that look like the icon.
    static MaterialPtr GetMaterial(std::string_view name);
    static MaterialPtr GetMaterial(SpritePtr sprite);
};

} // namespace velmora

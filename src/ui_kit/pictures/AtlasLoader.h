#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A sheet of sprites, by name or position: `<Add.AtlasLoader sheet="Icons/ClubsLogos"/>`.
class AtlasLoader : public Component {
public:
    /// Null where there is none.
    SpritePtr Get(std::string_view spriteName) const;
    /// Throws when out of range.
    SpritePtr Get(int spriteIndex) const;

private:
    const std::vector<std::string>& Names() const;

    PROPERTY(std::string, sheet, "");
};

} // namespace velmora

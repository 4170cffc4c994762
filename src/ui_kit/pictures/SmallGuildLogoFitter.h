#pragma once

#include "core/state/records/GuildLogoData.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Lays the emblem of a club's logo over the big picture, which is its parent: "Kit/Pictures/GuildLogo".
class SmallGuildLogoFitter : public Component {
public:
    /// Shows both parts, and places the emblem.
    void Show(const GuildLogoData& bigLogoData, const GuildLogoData& smallLogoData);

    /// Places it, once both pictures are set; the offsets are in the big picture's own units.
    void Set(float left, float top);
    void Set(const GuildLogoData& smallLogoData) { Set(smallLogoData.left, smallLogoData.top); }

private:
    PIECE(Image, imgBigLogo);
    PIECE(Image, imgSmallLogo);
};

} // namespace velmora
